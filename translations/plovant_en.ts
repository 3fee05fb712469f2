<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CareerFileCommands</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>「%1」を開けませんでした。今のキャリアはそのままです。</source>
        <translation>“%1” could not be opened. The career on screen stays as it was.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした。前からあるファイルはそのままです。</source>
        <translation>The career could not be saved to “%1”. The file that was there stays as it was.</translation>
    </message>
    <message>
        <source>保存しますか?</source>
        <translation>Save the career?</translation>
    </message>
    <message>
        <source>今のキャリアは保存していません。保存しますか?</source>
        <translation>This career has not been saved. Save it?</translation>
    </message>
    <message>
        <source>「%1」に保存していない日があります。保存しますか?</source>
        <translation>Some days are not saved to “%1” yet. Save them?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>PLOVANT のキャリア (*.plovant)</source>
        <translation>PLOVANT career (*.plovant)</translation>
    </message>
    <message>
        <source>「%1」は既にあります。置き換えますか?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>「%1」を開けませんでした。新しいキャリアで始めます。</source>
        <translation>“%1” could not be opened. The game starts with a new career.</translation>
    </message>
</context>
<context>
    <name>CareerRecovery</name>
    <message>
        <source>前回保存されなかったキャリアの記録が壊れていたため、復元できませんでした。</source>
        <translation>The record of the career that was not saved last time is damaged and could not be restored.</translation>
    </message>
    <message>
        <source>前回保存されなかったキャリアの記録が壊れていたため、復元できませんでした。記録は「%1」として残してあります。</source>
        <translation>The record of the career that was not saved last time is damaged and could not be restored. It has been kept as “%1”.</translation>
    </message>
    <message>
        <source>復元用の記録を書けません。このまま遊べますし、保存もできますが、ゲームが異常終了したときは保存していない日が失われます。</source>
        <translation>The game cannot keep its recovery record. You can play and save as usual, but if the game ends abnormally, days not saved are lost.</translation>
    </message>
    <message>
        <source>キャリアの復元</source>
        <translation>Restore the career</translation>
    </message>
    <message>
        <source>前回保存されなかったキャリアがあります。復元しますか?</source>
        <translation>A career was not saved last time. Restore it?</translation>
    </message>
    <message>
        <source>復元(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>破棄(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>後で(&amp;L)</source>
        <translation>&amp;Later</translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>%1年 %2</source>
        <translation>Year %1 %2</translation>
    </message>
    <message>
        <source>コーチに相談</source>
        <translation>Ask the coach</translation>
    </message>
    <message>
        <source>相談の進み具合</source>
        <translation>The coach&apos;s progress</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>相談を中止しました。</source>
        <translation>The coach stopped.</translation>
    </message>
    <message>
        <source>この計画で進める</source>
        <translation>Follow this plan</translation>
    </message>
    <message>
        <source>キャリアが変わりました。もう一度相談してください。</source>
        <translation>The career has changed. Ask the coach again.</translation>
    </message>
    <message>
        <source>このキャリアはもう終わっています。コーチに相談することはありません。</source>
        <translation>This career is over. There is nothing left to ask the coach.</translation>
    </message>
    <message>
        <source>コーチが今のキャリアの先を何通りも試しています…</source>
        <translation>The coach is playing the career forward many times…</translation>
    </message>
    <message>
        <source>%1通りの先を試しました。勝てる大会の数が多い順に:</source>
        <translation>%1 futures played. The plans that win the most meets:</translation>
    </message>
    <message>
        <source>%1. %2
優勝の見込み %3 回（95% の範囲 %4〜%5）</source>
        <translation>%1. %2
Expected wins %3 (95% interval %4 to %5)</translation>
    </message>
    <message>
        <source>、次の%1で優勝する見込み %2%</source>
        <translation>; chance of winning the next meet, %1: %2%</translation>
    </message>
    <message>
        <source>コーチが練習を選んでいます。チェックボックスに触れるとやめます。</source>
        <translation>The coach is ticking the boxes. Touch a box to stop it.</translation>
    </message>
    <message>
        <source>大会ごとの優勝の見込み</source>
        <translation>Chance of winning each meet</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>Year %1</translation>
    </message>
</context>
<context>
    <name>CoachWords</name>
    <message>
        <source>練習なし</source>
        <translation>no training</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1のみ</source>
        <translation>%1 only</translation>
    </message>
    <message>
        <source>%1を毎日</source>
        <translation>%1 every day</translation>
    </message>
    <message>
        <source>、%1からは%2</source>
        <translation>; from %1, %2</translation>
    </message>
    <message>
        <source>（疲労の警告が出る日は休養を入れる）</source>
        <translation> (with rest on any day the fatigue warning would come)</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しました</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>読み取り専用の場所には保存できません</source>
        <translation>Nothing can be saved to a read-only place</translation>
    </message>
    <message>
        <source>そこに保存する権限がありません</source>
        <translation>You have no permission to save there</translation>
    </message>
    <message>
        <source>保存先のフォルダがありません</source>
        <translation>The folder to save to does not exist</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えました</source>
        <translation>The file is larger than allowed</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>The disk could not be read or written</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>その名前はフォルダです</source>
        <translation>That name is a folder</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>ファイルを読む権限がありません</source>
        <translation>You have no permission to read the file</translation>
    </message>
    <message>
        <source>その名前はファイルではなく装置です</source>
        <translation>That name is a device, not a file</translation>
    </message>
    <message>
        <source>パイプを読むプログラムがありません</source>
        <translation>No program reads the pipe</translation>
    </message>
    <message>
        <source>フォルダに新しいファイルを作れませんでした</source>
        <translation>No new file could be made in the folder</translation>
    </message>
    <message>
        <source>ほかのプログラムが開いています。閉じてからもう一度試してください</source>
        <translation>Another program has it open: close it and try again</translation>
    </message>
    <message>
        <source>システムのエラー %1</source>
        <translation>System error %1</translation>
    </message>
</context>
<context>
    <name>GrowthChart</name>
    <message>
        <source>疲労警告 %1 (右目盛)</source>
        <translation>Fatigue warning %1 (right scale)</translation>
    </message>
    <message>
        <source>大会と順位 (金: 優勝)</source>
        <translation>Meets and places (gold: won)</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>スピード・スタミナ・技術</source>
        <translation>Speed, stamina, technique</translation>
    </message>
    <message>
        <source>疲労</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>年 (1年 = 12か月 × 30日)</source>
        <translation>Year (1 year = 12 months × 30 days)</translation>
    </message>
    <message>
        <source>%1年 %2 %3位</source>
        <translation>Year %1 %2: place %3</translation>
    </message>
    <message>
        <source>スピード</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>技術</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>疲労 (右目盛)</source>
        <translation>Fatigue (right scale)</translation>
    </message>
</context>
<context>
    <name>Meets</name>
    <message>
        <source>ぺけらの水泳大会</source>
        <translation>Pekera&apos;s swimming meet</translation>
    </message>
    <message>
        <source>日本選手権</source>
        <translation>National championship</translation>
    </message>
    <message>
        <source>オリンピック</source>
        <translation>Olympics</translation>
    </message>
    <message>
        <source>世界選手権</source>
        <translation>World championship</translation>
    </message>
    <message>
        <source>パンパシフィック</source>
        <translation>Pan-Pacific</translation>
    </message>
    <message>
        <source>パンパシフィック水泳選手権大会</source>
        <translation>Pan-Pacific championship</translation>
    </message>
    <message>
        <source>パンパシ大会</source>
        <translation>Pan-Pacific</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>次の大会は%1月%2日 %3</source>
        <translation>Next meet on %1/%2: %3</translation>
    </message>
    <message>
        <source>%1は%2位でした</source>
        <translation>%1: place %2</translation>
    </message>
    <message>
        <source>練習メニューを選んで日程進行してください。メニューは複数選べます。</source>
        <translation>Tick training items and advance the schedule. You can tick several.</translation>
    </message>
    <message>
        <source>カーソルをメニューの上に移動するとヒントが出ます。</source>
        <translation>Rest the pointer on an item to see its hint.</translation>
    </message>
    <message>
        <source>疲労が溜まってます!!</source>
        <translation>Fatigue is building up!!</translation>
    </message>
    <message>
        <source>試合の予定無し</source>
        <translation>No meet scheduled</translation>
    </message>
    <message>
        <source>試合の予定なし</source>
        <translation>No meet scheduled</translation>
    </message>
    <message>
        <source>日本代表に選ばれました</source>
        <translation>Selected for the national team</translation>
    </message>
    <message>
        <source>ゲームオーバー</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>その後･･･近所の銭湯で溺死した。</source>
        <translation>Afterwards... drowned in the public bath nearby.</translation>
    </message>
    <message>
        <source>その後･･･近所の川で溺死した。</source>
        <translation>Afterwards... drowned in the river nearby.</translation>
    </message>
    <message>
        <source>その後･･･水泳とは縁の無い生活を送った。</source>
        <translation>Afterwards... lived a life that had nothing to do with swimming.</translation>
    </message>
    <message>
        <source>その後･･･漁師になったが二度と泳ぐことは無かった。</source>
        <translation>Afterwards... became a fisherman, but never swam again.</translation>
    </message>
    <message>
        <source>その後･･･近所の川で溺れてる子供を救出して町内のヒーローに</source>
        <translation>Afterwards... rescued a child drowning in the river nearby and became the hero of the neighbourhood.</translation>
    </message>
    <message>
        <source>その後･･･プールの監視員になり、水着ギャルを遠くから眺める日々</source>
        <translation>Afterwards... became a pool attendant, spending his days watching girls in swimsuits from afar.</translation>
    </message>
    <message>
        <source>その後･･･ライフガードの仕事に就き、充実した日々を送っている。</source>
        <translation>Afterwards... works as a lifeguard and leads a full life.</translation>
    </message>
    <message>
        <source>その後･･･インストラクターの仕事に就き、充実した日々を送っている。</source>
        <translation>Afterwards... works as a swimming instructor and leads a full life.</translation>
    </message>
    <message>
        <source>その後･･･地方の高校で水泳部の監督として活躍している。</source>
        <translation>Afterwards... is a successful swimming coach at a high school in the provinces.</translation>
    </message>
    <message>
        <source>その後･･･たくましい体を生かし、AV男優として活躍している。</source>
        <translation>Afterwards... makes the most of his strong body as a successful adult-video actor.</translation>
    </message>
    <message>
        <source>その後･･･芸能界に入り、ドラマやバラエティ等に引っ張りだこ。</source>
        <translation>Afterwards... went into show business and is in demand for dramas and variety shows.</translation>
    </message>
    <message>
        <source>その後･･･監督として世界的スイマーを量産。</source>
        <translation>Afterwards... as a coach, turns out one world-class swimmer after another.</translation>
    </message>
    <message>
        <source>その後･･･豪華なプール付きのマイホームで静かに暮らす。</source>
        <translation>Afterwards... lives quietly in a luxurious house of his own with a pool.</translation>
    </message>
    <message>
        <source>その後･･･数々の記録を残し引退。300年間塗り替えられる事は無かった。</source>
        <translation>Afterwards... retired after setting many records, which stood for 300 years.</translation>
    </message>
</context>
<context>
    <name>RecordFacts</name>
    <message>
        <source>キック力</source>
        <translation>Kick power</translation>
    </message>
    <message>
        <source>ストローク力</source>
        <translation>Stroke power</translation>
    </message>
    <message>
        <source>ターン技術</source>
        <translation>Turn skill</translation>
    </message>
    <message>
        <source>潜水技術</source>
        <translation>Underwater skill</translation>
    </message>
    <message>
        <source>フォーム技術</source>
        <translation>Form skill</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>疲労</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>始まりの日: 選手が決まった日です。</source>
        <translation>The first day: the athlete as drawn.</translation>
    </message>
    <message>
        <source>この日の練習は記録にありません（練習を記録する前のファイル）。</source>
        <translation>This day&apos;s training is not on record (a file from before training was kept).</translation>
    </message>
    <message>
        <source>練習: なし</source>
        <translation>Training: none</translation>
    </message>
    <message>
        <source>練習: %1</source>
        <translation>Training: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>全8項目 %1</source>
        <translation>all eight %1</translation>
    </message>
    <message>
        <source>0で止まる %1</source>
        <translation>floor of 0 %1</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%2/%3 of year %1</translation>
    </message>
    <message>
        <source>%1年 %2</source>
        <translation>Year %1 %2</translation>
    </message>
    <message>
        <source>前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>後</source>
        <translation>After</translation>
    </message>
    <message>
        <source>疲労警告が出ました（疲労 %1 を超えた）</source>
        <translation>The fatigue warning appeared (fatigue above %1)</translation>
    </message>
    <message>
        <source>メッセージ:</source>
        <translation>Messages:</translation>
    </message>
    <message>
        <source>%1 %2 から %3</source>
        <translation>%1 %2 to %3</translation>
    </message>
    <message>
        <source>%1 %2 から %3（%4）</source>
        <translation>%1 %2 to %3 (%4)</translation>
    </message>
    <message>
        <source>疲労警告</source>
        <translation>fatigue warning</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>%1（疲労のため %2 ÷ %3）</source>
        <translation>%1 (for the fatigue, %2 ÷ %3)</translation>
    </message>
    <message>
        <source>キック %1、ストローク %2</source>
        <translation>Kick %1, stroke %2</translation>
    </message>
    <message>
        <source>レースのスタミナ %1</source>
        <translation>Race stamina %1</translation>
    </message>
    <message>
        <source>潜水の長さ %1（%）</source>
        <translation>Underwater length %1 (%)</translation>
    </message>
    <message>
        <source>ターン %1、フォーム %2</source>
        <translation>Turn %1, form %2</translation>
    </message>
    <message>
        <source>◀ 選手</source>
        <translation>◀ Athlete</translation>
    </message>
    <message>
        <source>ライバル %1</source>
        <translation>Rival %1</translation>
    </message>
    <message>
        <source>%1 ティック</source>
        <translation>tick %1</translation>
    </message>
    <message>
        <source>未着（%1%）</source>
        <translation>not in (%1%)</translation>
    </message>
    <message>
        <source>%1位</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>1位 優勝</source>
        <translation>place 1, won</translation>
    </message>
    <message>
        <source>距離 %1</source>
        <translation>Distance %1</translation>
    </message>
    <message>
        <source>ライバルの能力 %1〜%2</source>
        <translation>Rivals&apos; stats %1 to %2</translation>
    </message>
    <message>
        <source>この大会のレースは記録にありません（レースを記録する前のファイル）。再生できません。</source>
        <translation>This meet&apos;s race is not on record (a file from before races were kept): it cannot be replayed.</translation>
    </message>
    <message>
        <source>選手（レーン0）:</source>
        <translation>Athlete (lane 0):</translation>
    </message>
    <message>
        <source>選手は泳ぎが止まったため、壁まで助けられました。</source>
        <translation>The athlete stalled and was helped to the wall.</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>レーン</source>
        <translation>Lane</translation>
    </message>
    <message>
        <source>壁に着いた時</source>
        <translation>Touched the wall</translation>
    </message>
    <message>
        <source>変化</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%2/%3 of year %1</translation>
    </message>
    <message>
        <source>成長グラフ</source>
        <translation>Growth chart</translation>
    </message>
    <message>
        <source>成長の記録</source>
        <translation>Growth record</translation>
    </message>
    <message>
        <source>成長の記録 (%1まで)</source>
        <translation>Growth record (to %1)</translation>
    </message>
    <message>
        <source>グラフを描けませんでした。</source>
        <translation>The chart could not be drawn.</translation>
    </message>
    <message>
        <source>大会の成績</source>
        <translation>Meet results</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>大会</source>
        <translation>Meet</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>10年12月30日 パンパシフィック 1位 優勝</source>
        <translation>12/30 of year 10 Pan-Pacific championship place 1, won</translation>
    </message>
    <message>
        <source>グラフを保存(&amp;S)...</source>
        <translation>&amp;Save chart...</translation>
    </message>
    <message>
        <source>グラフを保存</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>1位 優勝</source>
        <translation>place 1, won</translation>
    </message>
    <message>
        <source>%1位</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 画像 (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>グラフを保存できませんでした。
%1
%2</source>
        <translation>The chart could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>%1時点 スピード %2、スタミナ %3、技術 %4、疲労 %5。</source>
        <translation>On %1: speed %2, stamina %3, technique %4, fatigue %5.</translation>
    </message>
    <message>
        <source>疲労警告 %1。</source>
        <translation> Fatigue warning at %1.</translation>
    </message>
    <message>
        <source>大会はまだありません。</source>
        <translation> No meet yet.</translation>
    </message>
    <message>
        <source>%1年 %2 %3位</source>
        <translation>Year %1 %2: place %3</translation>
    </message>
    <message>
        <source>大会 %1回: %2。</source>
        <translation> %1 meets: %2.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>10年12月30日 1位 優勝</source>
        <translation>12/30 of year 10 place 1, won</translation>
    </message>
    <message>
        <source>その日の記録</source>
        <translation>The day&apos;s record</translation>
    </message>
    <message>
        <source>グラフをクリックするか、グラフで ←→ を押すと、その日の練習と結果がここに出ます。</source>
        <translation>Click the chart, or press ← → on it, to see here what a day&apos;s training did and what it brought.</translation>
    </message>
    <message>
        <source>レースを再生(&amp;R)</source>
        <translation>&amp;Replay race</translation>
    </message>
    <message>
        <source>レースを再生</source>
        <translation>Replay race</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>フォルダはキャリアのファイルではありません</source>
        <translation>A folder is not a career file</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません（パイプか装置です）</source>
        <translation>Not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>キャリアのファイルにしては大きすぎます（%1 バイトまで）</source>
        <translation>Too large for a career file (%1 bytes at most)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>UTF-8 の文字ではありません（%1 バイト目）</source>
        <translation>Not UTF-8 text (byte %1)</translation>
    </message>
    <message>
        <source>キャリアのファイルではありません: 入れ子が深すぎます（%1 段まで）</source>
        <translation>Not a career file: nested too deep (%1 levels at most)</translation>
    </message>
    <message>
        <source>キャリアのファイルではありません: 項目が多すぎます（%1 個まで）</source>
        <translation>Not a career file: too many fields (%1 at most)</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation>The file is cut short</translation>
    </message>
    <message>
        <source>JSON として読めません（%1 バイト目）</source>
        <translation>Not valid JSON (byte %1)</translation>
    </message>
    <message>
        <source>キャリアのあとに余分なものがあります（%1 バイト目）</source>
        <translation>Something follows the career (byte %1)</translation>
    </message>
    <message>
        <source>PLOVANT のキャリアのファイルではありません</source>
        <translation>Not a PLOVANT career file</translation>
    </message>
    <message>
        <source>形式の版が整数ではありません</source>
        <translation>The format version is not a whole number</translation>
    </message>
    <message>
        <source>形式の版 %1 は新しい PLOVANT のものです（この PLOVANT が読むのは版 %2 まで）</source>
        <translation>Format version %1 is from a newer PLOVANT (this one reads up to version %2)</translation>
    </message>
    <message>
        <source>形式の版 %1 はありません</source>
        <translation>Format version %1 does not exist</translation>
    </message>
    <message>
        <source>ファイルを読めませんでした</source>
        <translation>The file could not be read</translation>
    </message>
    <message>
        <source>キャリアのファイルではありません</source>
        <translation>Not a career file</translation>
    </message>
    <message>
        <source>%1: %2 は大きすぎて扱えません</source>
        <translation>%1: %2 is too large to hold</translation>
    </message>
    <message>
        <source>%1 バイト目の数が大きすぎて扱えません</source>
        <translation>The number at byte %1 is too large to hold</translation>
    </message>
    <message>
        <source>%1 が二度あります</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>%1 がオブジェクトではありません</source>
        <translation>%1 is not an object</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>The file</translation>
    </message>
    <message>
        <source>%1 がありません</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 はキャリアのファイルの項目ではありません</source>
        <translation>%1 is not a field of a career file</translation>
    </message>
    <message>
        <source>%1 が整数ではありません</source>
        <translation>%1 is not a whole number</translation>
    </message>
    <message>
        <source>%1 が true でも false でもありません</source>
        <translation>%1 is not true or false</translation>
    </message>
    <message>
        <source>%1 が文字列ではありません</source>
        <translation>%1 is not a text</translation>
    </message>
    <message>
        <source>%1 が配列ではありません</source>
        <translation>%1 is not a list</translation>
    </message>
    <message>
        <source>%1 が長すぎます（%2 バイトまで）</source>
        <translation>%1 is too long (%2 bytes at most)</translation>
    </message>
    <message>
        <source>%1 に制御文字があります</source>
        <translation>%1 holds a control character</translation>
    </message>
    <message>
        <source>%1 の数が %2 個です（%3 個のはずです）</source>
        <translation>%1 has %2 entries, not %3</translation>
    </message>
    <message>
        <source>%1 の数が %2 個です（%3 から %4 個のはずです）</source>
        <translation>%1 has %2 entries, not %3 to %4</translation>
    </message>
    <message>
        <source>%1: %2 は 32 ビットに収まりません</source>
        <translation>%1: %2 does not fit in 32 bits</translation>
    </message>
    <message>
        <source>%1: %2 は下限の %3 を下回っています</source>
        <translation>%1: %2 is below %3</translation>
    </message>
    <message>
        <source>%1: %2 は上限の %3 を超えています</source>
        <translation>%1: %2 is above %3</translation>
    </message>
    <message>
        <source>%1: %2 はキャリアの終わり（%3）より後です</source>
        <translation>%1: %2 comes after the career ends (%3)</translation>
    </message>
    <message>
        <source>%1: %2 はどの大会の最後のレーンでもありません</source>
        <translation>%1: %2 is not the last lane of any meet</translation>
    </message>
    <message>
        <source>%1: %2 はどの大会のレースの長さでもありません</source>
        <translation>%1: %2 is not the length of any meet&apos;s race</translation>
    </message>
    <message>
        <source>%1: %2 はどの大会の強さでもありません</source>
        <translation>%1: %2 is not the strength of any meet</translation>
    </message>
    <message>
        <source>%1 は大会の名前ではありません</source>
        <translation>%1 is not the name of a meet</translation>
    </message>
    <message>
        <source>%1 がキャリアの終わりのあとも true です</source>
        <translation>%1 is true after the career&apos;s end</translation>
    </message>
    <message>
        <source>%1 がキャリアの終わりの前に false です</source>
        <translation>%1 is false before the career&apos;s end</translation>
    </message>
    <message>
        <source>%1: 記録が最初の日（1/1/1）からでなく %2 から始まっています</source>
        <translation>%1: the history starts on %2, not on the first day, 1/1/1</translation>
    </message>
    <message>
        <source>%1: %2 は %3 の次の日ではありません</source>
        <translation>%1: %2 does not follow %3 day by day</translation>
    </message>
    <message>
        <source>%1 が %2 で終わっています（記録の日付は %3）</source>
        <translation>%1 ends on %2, not on the record&apos;s date %3</translation>
    </message>
    <message>
        <source>%1 は大会ではありません（%2）</source>
        <translation>%1 is not a meet (%2)</translation>
    </message>
    <message>
        <source>%1: %2は %3 年目には開かれません</source>
        <translation>%1: %2 is not held in year %3</translation>
    </message>
    <message>
        <source>%1: 大会が開かれた順に並んでいません</source>
        <translation>%1: the meets are not in the order they are held</translation>
    </message>
    <message>
        <source>%1: 大会が記録の日付より後です</source>
        <translation>%1: the meet comes after the record&apos;s date</translation>
    </message>
    <message>
        <source>%1: 優勝 %2 回ですが、大会は %3 回です</source>
        <translation>%1: %2 wins, but only %3 meets held</translation>
    </message>
    <message>
        <source>%1 が 0 から 4294967295 の整数ではありません</source>
        <translation>%1 is not a whole number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>%1 が std::mt19937 の状態ではありません</source>
        <translation>%1 is not the state of a std::mt19937 generator</translation>
    </message>
    <message>
        <source>%1 が %2 と違います（大会はどちらも同じにします）</source>
        <translation>%1 disagrees with %2 (a meet sets both alike)</translation>
    </message>
    <message>
        <source>%1: %2 は 10 年の練習で届く範囲（%3 から %4）の外です</source>
        <translation>%1: %2 is beyond what ten years of training reach (%3 to %4)</translation>
    </message>
    <message>
        <source>%1 はゲームが書くメッセージではありません</source>
        <translation>%1 is not a message the game writes</translation>
    </message>
    <message>
        <source>%1: %2 位ですが、大会のレーンは %3 です</source>
        <translation>%1: place %2 in a meet of %3 lanes</translation>
    </message>
    <message>
        <source>%1: %2 年目の%3がありません</source>
        <translation>%1: the %3 of year %2 is missing</translation>
    </message>
    <message>
        <source>%1: %2 は %3 から決まる値ではありません</source>
        <translation>%1: %2 is not what %3 gives</translation>
    </message>
    <message>
        <source>%1 に%2の日 %3 があります（大会は二日かかります）</source>
        <translation>%1 holds %3, the day of the %2, which the meet takes</translation>
    </message>
    <message>
        <source>%1 が記録の最後の大会と合いません</source>
        <translation>%1 does not match the last meet of the history</translation>
    </message>
    <message>
        <source>%1 が 0 か 1 の八つの練習ではありません</source>
        <translation>%1 is not eight boxes, each 0 or 1</translation>
    </message>
    <message>
        <source>%1[%2] が 0 でも 1 でもありません</source>
        <translation>%1[%2] is not 0 or 1</translation>
    </message>
    <message>
        <source>%1 の練習では、前の日から %2 になりません</source>
        <translation>%1 does not give %2 from the day before</translation>
    </message>
    <message>
        <source>%1: %2 は大会のレースの設定から決まる値ではありません</source>
        <translation>%1: %2 is not what the meet&apos;s set-up gives</translation>
    </message>
    <message>
        <source>%1: %2 は大会のレースの設定の範囲（%3 から %4）の外です</source>
        <translation>%1: %2 is outside what the meet&apos;s set-up gives (%3 to %4)</translation>
    </message>
    <message>
        <source>%1: 記録にない日 %2 の大会のレースです</source>
        <translation>%1: a race of a meet whose day %2 the history lacks</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>年&#x3000;&#x3000;月&#x3000;   日</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>練習メニュー</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>スピード</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>技術</source>
        <translation>Tech</translation>
    </message>
    <message>
        <source>疲労</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>ランニング</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>スピード減 スタミナ小 疲労小</source>
        <translation>Speed down, stamina up a little, fatigue up a little</translation>
    </message>
    <message>
        <source>休養</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>スピード減&#x3000;疲労減</source>
        <translation>Speed down, fatigue down</translation>
    </message>
    <message>
        <source>ターン練習</source>
        <translation>Turn drill</translation>
    </message>
    <message>
        <source>テク中&#x3000;疲労中</source>
        <translation>Technique up, fatigue up</translation>
    </message>
    <message>
        <source>キック練習</source>
        <translation>Kick drill</translation>
    </message>
    <message>
        <source>スピード中&#x3000;テク減&#x3000;スタミナ減&#x3000;疲労中</source>
        <translation>Speed up, technique down, stamina down, fatigue up</translation>
    </message>
    <message>
        <source>クロール練習</source>
        <translation>Crawl drill</translation>
    </message>
    <message>
        <source>テク小&#x3000;スピード中&#x3000;スタミナ減&#x3000;疲労中</source>
        <translation>Technique up a little, speed up, stamina down, fatigue up</translation>
    </message>
    <message>
        <source>潜水練習</source>
        <translation>Underwater</translation>
    </message>
    <message>
        <source>テク小&#x3000;スピード減&#x3000;疲労小&#x3000;</source>
        <translation>Technique up a little, speed down, fatigue up a little</translation>
    </message>
    <message>
        <source>フォーム練習</source>
        <translation>Form drill</translation>
    </message>
    <message>
        <source>ウェイトトレーニング</source>
        <translation>Weight training</translation>
    </message>
    <message>
        <source>テク減&#x3000;スタミナ大&#x3000;スピード小&#x3000;疲労大</source>
        <translation>Technique down, stamina up a lot, speed up a little, fatigue up a lot</translation>
    </message>
    <message>
        <source>日程進行(&amp;A)</source>
        <translation>&amp;Advance day</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>year %1</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>month %1</translation>
    </message>
    <message>
        <source>%1日</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>新しいキャリア(&amp;N)</source>
        <translation>&amp;New career</translation>
    </message>
    <message>
        <source>新しいキャリア</source>
        <translation>New career</translation>
    </message>
    <message>
        <source>成長の記録(&amp;R)</source>
        <translation>Growth &amp;record</translation>
    </message>
    <message>
        <source>成長の記録</source>
        <translation>Growth record</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>%1年 %2月 %3日</source>
        <translation>year %1, month %2, day %3</translation>
    </message>
    <message>
        <source>開く(&amp;O)…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;V)…</source>
        <translation>Sa&amp;ve as…</translation>
    </message>
    <message>
        <source>まとめて進行(&amp;M)</source>
        <translation>Play &amp;many days</translation>
    </message>
    <message>
        <source>1週間(&amp;W)</source>
        <translation>One &amp;week</translation>
    </message>
    <message>
        <source>1か月(&amp;M)</source>
        <translation>One &amp;month</translation>
    </message>
    <message>
        <source>次の大会の前日まで(&amp;T)</source>
        <translation>To the day before the nex&amp;t meet</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>まとめて進行</source>
        <translation>Play many days</translation>
    </message>
    <message>
        <source>1週間</source>
        <translation>One week</translation>
    </message>
    <message>
        <source>1か月</source>
        <translation>One month</translation>
    </message>
    <message>
        <source>次の大会の前日まで</source>
        <translation>To the day before the next meet</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>次の大会の前日まで（今日が前日です）</source>
        <translation>To the day before the next meet (today is that day)</translation>
    </message>
    <message>
        <source>次の大会の前日まで(&amp;T)（今日が前日です）</source>
        <translation>To the day before the nex&amp;t meet (today is that day)</translation>
    </message>
    <message>
        <source>今日が次の大会の前日です。大会の日の練習を選んで日程進行してください。</source>
        <translation>Today is the day before the next meet. Choose the training for the meet&apos;s day and advance a day.</translation>
    </message>
    <message>
        <source>コーチの計画で進行中</source>
        <translation>Following the coach&apos;s plan</translation>
    </message>
    <message>
        <source>コーチに相談(&amp;C)…</source>
        <translation>Ask the &amp;coach…</translation>
    </message>
    <message>
        <source>コーチに相談</source>
        <translation>Ask the coach</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>等速で見る（1キー）</source>
        <translation>Watch at the game&apos;s own pace (key 1)</translation>
    </message>
    <message>
        <source>4倍速で見る（2キー）</source>
        <translation>Watch four times as fast (key 2)</translation>
    </message>
    <message>
        <source>16倍速で見る（3キー）</source>
        <translation>Watch sixteen times as fast (key 3)</translation>
    </message>
    <message>
        <source>ゴールまで一気に進める（0キー）</source>
        <translation>Go straight to the finish (key 0)</translation>
    </message>
    <message>
        <source>ゴールまで</source>
        <translation>To the finish</translation>
    </message>
    <message>
        <source>プール</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>%1のプール</source>
        <translation>Pool of the %1</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>%1位</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>PLOVANT - %1の再生</source>
        <translation>PLOVANT - replay of %1</translation>
    </message>
    <message>
        <source>レースの再生（Escで閉じる）</source>
        <translation>Race replay (Esc closes)</translation>
    </message>
</context>
</TS>
