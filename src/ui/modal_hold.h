#pragma once

class QWidget;

// Whether a modal window (a meet's race, a question, a file dialog) holds
// `window`: every command of the game then does nothing, however it is
// triggered (a click, a key, a screen reader's press).
bool heldByModal(const QWidget& window);
