#pragma once

#include "career_record.h"

#include <QCoreApplication>
#include <QString>

// The record's facts of a day and of a meet in words, in the language in
// use: rich text for the panel beside the chart, plain text for a screen
// reader.
class RecordFacts {
    Q_DECLARE_TR_FUNCTIONS(RecordFacts)
public:
    static QString dateText(std::int32_t dayNumber);
    static QString dayHtml(const plovant::DayFacts& facts);
    static QString daySpoken(const plovant::DayFacts& facts);
    static QString meetHtml(const plovant::MeetFacts& facts);
    static QString meetTitle(plovant::MeetKind kind, std::int32_t year);
};
