/*
 * Starts the read in the constructor and passes its result through a future, whose validity tells
 * take() whether a thread was started.
 */
#include "career_file_read_ahead.h"

#include "thread_placement.h"

#include <string>
#include <system_error>
#include <utility>

CareerFileReadAhead::CareerFileReadAhead(QByteArray nativePath) : nativePath_(std::move(nativePath))
{
    std::packaged_task<plovant::careerfile::ReadResult()> read(
        [path = nativePath_.toStdString()] { return plovant::careerfile::openCareerFile(path); });
    std::future<plovant::careerfile::ReadResult> result = read.get_future();
    try {
        reader_ = std::thread(std::move(read));
    } catch (const std::system_error&) {
        return; // take() reads it instead
    }
    // Stored only once the thread exists: get() on a future whose task was dropped unrun would
    // throw in take().
    read_ = std::move(result);
    keepOffCreatorsCore(reader_);
}

CareerFileReadAhead::~CareerFileReadAhead()
{
    if (reader_.joinable())
        reader_.join();
}

plovant::careerfile::ReadResult CareerFileReadAhead::take()
{
    if (!read_.valid())
        return plovant::careerfile::openCareerFile(nativePath_.toStdString());
    // get() leaves read_ invalid, so a further take() would read the file afresh.
    plovant::careerfile::ReadResult read = read_.get();
    reader_.join();
    return read;
}
