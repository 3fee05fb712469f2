#pragma once

#include <QString>

#include <optional>

// The language the game speaks. Its texts are written in Japanese, which
// needs nothing loaded; English is their translation, compiled in.
enum class GameLanguage { Japanese, English };

// "ja" or "en", as --language takes it; nothing for any other word.
std::optional<GameLanguage> gameLanguageNamed(const QString& name);

// Puts the language's translation on the running application (once, before
// the first window). Gives false where a compiled-in translation is missing,
// which only a broken build can cause.
bool useGameLanguage(GameLanguage language);

// The language in use: Japanese until useGameLanguage chose another.
GameLanguage gameLanguage();
