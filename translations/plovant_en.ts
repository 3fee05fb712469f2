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
</context>
</TS>
