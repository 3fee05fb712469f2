/*
 * Holds the chosen language in one file-local variable, which changes only after any translator
 * needed has loaded and been installed, so a failed switch to English leaves the earlier choice in
 * force.
 */
#include "game_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
GameLanguage languageInUse = GameLanguage::Japanese;
}

std::optional<GameLanguage> gameLanguageNamed(const QString& name)
{
    // The match is exact and case-sensitive: "JA" or "en_US" gives nothing.
    if (name == QLatin1String("ja"))
        return GameLanguage::Japanese;
    if (name == QLatin1String("en"))
        return GameLanguage::English;
    return std::nullopt;
}

bool useGameLanguage(GameLanguage language)
{
    if (language == GameLanguage::English) {
        // The application keeps it until it ends.
        auto* english = new QTranslator(QCoreApplication::instance());
        if (!english->load(QStringLiteral(":/i18n/plovant_en.qm")) || !QCoreApplication::installTranslator(english)) {
            delete english;
            return false;
        }
    }
    languageInUse = language;
    return true;
}

GameLanguage gameLanguage()
{
    return languageInUse;
}
