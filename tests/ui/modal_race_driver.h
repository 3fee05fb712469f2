#pragma once

// Plays the player's part in every race window that a meet opens modally:
// waits for the finish, notes what the window shows and presses End. The
// modal run blocks the test inside exec(), so all of this runs off a timer
// inside that run.

#include "race_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

class ModalRaceDriver final : public QObject {
public:
    // What the race window showed when End was pressed.
    struct Race {
        QString meetName; // Label3
        QString place;    // Label1, "3位"
    };

    // A race that has not finished by giveUpMs is ended by force, so a fault
    // fails the test instead of hanging it in the modal run.
    explicit ModalRaceDriver(int giveUpMs = 30000) : giveUpMs_(giveUpMs)
    {
        poll_.setInterval(2);
        connect(&poll_, &QTimer::timeout, this, &ModalRaceDriver::poll);
        poll_.start();
    }

    // Called once per race window, when it is first seen running modally.
    std::function<void(TForm2&)> onOpen;

    std::vector<Race> races;
    int forcedEnds = 0;

private:
    void poll()
    {
        auto* window = qobject_cast<TForm2*>(QApplication::activeModalWidget());
        if (window == nullptr)
            return;
        if (window != current_) {
            current_ = window;
            pressed_ = false;
            since_.start();
            if (onOpen)
                onOpen(*window);
        }
        auto* end = window->findChild<QPushButton*>(QStringLiteral("Button1"));
        if (!pressed_ && end != nullptr && end->isVisible() && end->isEnabled()) {
            pressed_ = true;
            races.push_back({window->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                             window->findChild<QLabel*>(QStringLiteral("Label1"))->text()});
            QTest::mouseClick(end, Qt::LeftButton);
            return;
        }
        if (since_.elapsed() > giveUpMs_) {
            ++forcedEnds;
            window->done(TForm2::kEndResult);
        }
    }

    QTimer poll_;
    QPointer<TForm2> current_;
    QElapsedTimer since_;
    bool pressed_ = false;
    int giveUpMs_;
};
