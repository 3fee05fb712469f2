#pragma once

#include <QMainWindow>

// Placeholder until the main window lands.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};
