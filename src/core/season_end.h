#pragma once

#include "athlete.h"
#include "calendar.h"

#include <array>

namespace plovant {

inline constexpr std::int32_t kMaxWins = 13;

// What became of the athlete, by the number of meets won.
inline constexpr std::array<const char*, kMaxWins + 1> kEpilogues{{
    "その後･･･近所の銭湯で溺死した。",
    "その後･･･近所の川で溺死した。",
    "その後･･･水泳とは縁の無い生活を送った。",
    "その後･･･漁師になったが二度と泳ぐことは無かった。",
    "その後･･･近所の川で溺れてる子供を救出して町内のヒーローに",
    "その後･･･プールの監視員になり、水着ギャルを遠くから眺める日々",
    "その後･･･ライフガードの仕事に就き、充実した日々を送っている。",
    "その後･･･インストラクターの仕事に就き、充実した日々を送っている。",
    "その後･･･地方の高校で水泳部の監督として活躍している。",
    "その後･･･たくましい体を生かし、AV男優として活躍している。",
    "その後･･･芸能界に入り、ドラマやバラエティ等に引っ張りだこ。",
    "その後･･･監督として世界的スイマーを量産。",
    "その後･･･豪華なプール付きのマイホームで静かに暮らす。",
    "その後･･･数々の記録を残し引退。300年間塗り替えられる事は無かった。",
}};

inline constexpr const char* kGameOver = "ゲームオーバー";

const char* epilogueFor(std::int32_t wins);

// Ends the career when its time is up: the menu off for good, the epilogue shown.
void checkSeasonEnd(Athlete& athlete);

} // namespace plovant
