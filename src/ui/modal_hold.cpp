#include "modal_hold.h"

#include <QApplication>
#include <QWidget>

bool heldByModal(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == &window)
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    // A window-modal one holds the window it belongs to and those above it.
    for (const QWidget* held = modal->parentWidget(); held != nullptr; held = held->parentWidget()) {
        if (held->window() == &window)
            return true;
    }
    return false;
}
