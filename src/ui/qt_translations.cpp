/*
 * Loads Qt's Japanese catalogue from Qt's own translations directory and installs it
 * application-wide.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtTranslations()
{
    // Owned by the application, which outlives every dialog.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleting it here also removes it from the application's children, so no double delete
        // follows.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
