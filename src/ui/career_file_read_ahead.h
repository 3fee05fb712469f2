#pragma once

#include "career_file.h"

#include <QByteArray>

#include <future>
#include <thread>

// The career file named on the command line, read and checked on a thread
// of its own while the main window is being built: a year-10 file takes a
// few milliseconds to check, a good part of the window's own start, and
// neither needs the other until the career is shown.
class CareerFileReadAhead {
public:
    explicit CareerFileReadAhead(QByteArray nativePath);
    CareerFileReadAhead(const CareerFileReadAhead&) = delete;
    CareerFileReadAhead& operator=(const CareerFileReadAhead&) = delete;
    // Waits for a read not taken, so that the thread never outlives the game.
    ~CareerFileReadAhead();

    const QByteArray& nativePath() const { return nativePath_; }
    // What the read found, once: waits for it where it has not ended, and
    // reads here where no thread could be started.
    plovant::careerfile::ReadResult take();

private:
    QByteArray nativePath_;
    std::future<plovant::careerfile::ReadResult> read_;
    std::thread reader_;
};
