#include "career_json.h"

#include "json_shape.h"
#include "refused.h"
#include "career_file.h"
#include "career_history.h"
#include "shown_text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace plovant::careerfile {

namespace {

// Enough of a key that is not the format's to recognise it in a message.
constexpr std::size_t kMaxKeyShown = 40;
// The parser's code for a number beyond what a double holds.
constexpr int kNumberOverflow = 406;

class KeysSeen {
public:
    void open(bool isList) { frames_.push_back({{}, {}, isList, 0}); }
    void close()
    {
        frames_.pop_back();
        counted();
    }
    void counted()
    {
        if (!frames_.empty() && frames_.back().isList)
            ++frames_.back().entries;
    }
    void key(const std::string& key)
    {
        Frame& top = frames_.back();
        if (std::find(top.keys.begin(), top.keys.end(), key) != top.keys.end())
            refuse(Fault(RefusalKind::DuplicateKey, joined(where(), shownKey(key))));
        top.keys.push_back(key);
        top.lastKey = key;
    }

private:
    struct Frame {
        std::vector<std::string> keys;
        std::string lastKey;
        bool isList;
        std::size_t entries;
    };

    // "history.days[3]": the names of the open objects and lists, each as a
    // message may show it (an object's key is the file's, whatever it holds).
    std::string where() const
    {
        std::string path;
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i)
            path = frames_[i].isList ? entry(path, frames_[i].entries) : joined(path, shownKey(frames_[i].lastKey));
        return path;
    }

    std::vector<Frame> frames_;
};

[[noreturn]] void refuseParseError(const nlohmann::detail::exception& error, std::size_t byte, std::size_t size)
{
    if (error.id == kNumberOverflow)
        refuse(Fault(RefusalKind::NumberTooLarge));
    if (byte >= size)
        refuse(Fault(RefusalKind::EndsEarly));
    refuse(Fault(RefusalKind::NotJson).number(static_cast<std::int64_t>(byte)));
}

using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

// The tree of every value but the days, which go straight into rows. Gives
// up (and the whole file is parsed again into a tree) at the first day that
// is not seven whole numbers under the day's keys, each once.
class CareerSax {
public:
    // Without `days` every value goes into the tree.
    CareerSax(Json& root, std::vector<DayRow>* days, std::size_t size) : dom_(root, false), days_(days), size_(size) {}

    // Bytes taken out of the parsed text at `at` (the days, read apart):
    // a byte after them is named where the file has it.
    void cutAt(std::size_t at, std::size_t length)
    {
        cutAt_ = at;
        cut_ = length;
    }

    bool gaveUp() const { return gaveUp_; }

    bool null() { return dayOpen_ ? giveUp() : value(dom_.null()); }
    bool boolean(bool b) { return dayOpen_ ? giveUp() : value(dom_.boolean(b)); }
    bool number_integer(std::int64_t n) { return dayOpen_ ? dayValue(n) : value(dom_.number_integer(n)); }
    bool number_unsigned(std::uint64_t n)
    {
        if (!dayOpen_)
            return value(dom_.number_unsigned(n));
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return giveUp();
        return dayValue(static_cast<std::int64_t>(n));
    }
    bool number_float(double n, const std::string& text) { return dayOpen_ ? giveUp() : value(dom_.number_float(n, text)); }
    bool string(std::string& text) { return dayOpen_ ? giveUp() : value(dom_.string(text)); }
    bool binary(Json::binary_t& bytes) { return value(dom_.binary(bytes)); }

    bool start_object(std::size_t elements)
    {
        if (dayOpen_)
            return giveUp();
        if (inTheDays()) {
            row_ = {};
            seen_ = 0;
            dayOpen_ = true;
            return true;
        }
        open(false);
        return dom_.start_object(elements);
    }
    bool key(std::string& name)
    {
        if (dayOpen_)
            return dayKey(name);
        keys_.key(name);
        open_.back().lastKey = name;
        return dom_.key(name);
    }
    bool end_object() { return dayOpen_ ? endDay() : close(dom_.end_object()); }
    bool start_array(std::size_t elements)
    {
        if (dayOpen_ || inTheDays())
            return giveUp();
        open(true);
        return dom_.start_array(elements);
    }
    bool end_array() { return close(dom_.end_array()); }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error)
    {
        refuseParseError(error, byte > cutAt_ ? byte + cut_ : byte, size_);
    }

private:
    struct Open {
        bool isList;
        std::string name; // the key it is under, in an object
        std::string lastKey;
    };

    // Directly in the list history.days of the file's object.
    bool inTheDays() const
    {
        return days_ != nullptr && open_.size() == 3 && open_[2].isList && open_[2].name == "days" && !open_[1].isList &&
               open_[1].name == "history" && !open_[0].isList;
    }

    void open(bool isList)
    {
        std::string name = !open_.empty() && !open_.back().isList ? open_.back().lastKey : std::string();
        open_.push_back({isList, std::move(name), {}});
        keys_.open(isList);
    }
    bool close(bool ok)
    {
        open_.pop_back();
        keys_.close();
        return ok;
    }
    bool value(bool ok)
    {
        keys_.counted();
        return ok;
    }
    bool giveUp()
    {
        gaveUp_ = true;
        return false;
    }

    bool dayKey(const std::string& name)
    {
        const auto found = std::find(kDayKeys.begin(), kDayKeys.end(), name);
        if (found == kDayKeys.end())
            return giveUp();
        column_ = static_cast<std::size_t>(found - kDayKeys.begin());
        if ((seen_ & (1u << column_)) != 0)
            return giveUp();
        seen_ |= 1u << column_;
        return true;
    }
    bool dayValue(std::int64_t n)
    {
        row_.values[column_] = n;
        return true;
    }
    bool endDay()
    {
        if (seen_ != (1u << kDayKeys.size()) - 1)
            return giveUp();
        dayOpen_ = false;
        days_->push_back(row_);
        keys_.counted();
        return true;
    }

    DomParser dom_;
    KeysSeen keys_;
    std::vector<Open> open_;
    std::vector<DayRow>* days_;
    std::size_t size_;
    std::size_t cutAt_ = 0;
    std::size_t cut_ = 0;
    bool gaveUp_ = false;
    bool dayOpen_ = false;
    DayRow row_;
    unsigned seen_ = 0;
    std::size_t column_ = 0;
};

// The whole file as a tree.
Json parsedAsATree(std::string_view bytes)
{
    Json json;
    CareerSax sax(json, nullptr, bytes.size());
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &sax))
        refuse(Fault(RefusalKind::Unexpected));
    return json;
}

ParsedCareer parsed(std::string_view bytes)
{
    ParsedCareer career;
    std::vector<DayRow> days;
    days.reserve(CareerHistory::kMaxDays);
    CareerSax sax(career.json, &days, bytes.size());
    if (Json::sax_parse(bytes.begin(), bytes.end(), &sax))
        career.days = std::move(days);
    else if (sax.gaveUp())
        career.json = parsedAsATree(bytes);
    else
        refuse(Fault(RefusalKind::Unexpected));
    return career;
}

// Reads the days list's text between its brackets as plain rows, the
// fastest part of a file to read and most of it: blanks, and objects of the
// seven day keys, each once, plain and unescaped, with whole numbers of at
// most eighteen digits. Anything else is left to the parser.
class DayScanner {
public:
    explicit DayScanner(std::string_view text) : text_(text) {}

    std::optional<std::vector<DayRow>> rows()
    {
        std::vector<DayRow> rows;
        rows.reserve(CareerHistory::kMaxDays);
        skipBlanks();
        while (at_ < text_.size()) {
            DayRow row;
            if (!rows.empty() && !take(','))
                return std::nullopt;
            if (!readRow(row))
                return std::nullopt;
            rows.push_back(row);
            skipBlanks();
        }
        return rows;
    }

private:
    void skipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool take(char c)
    {
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }
    bool readRow(DayRow& row)
    {
        if (!take('{'))
            return false;
        unsigned seen = 0;
        for (std::size_t field = 0; field < kDayKeys.size(); ++field) {
            std::size_t column = 0;
            if ((field > 0 && !take(',')) || !readKey(column) || (seen & (1u << column)) != 0 || !take(':'))
                return false;
            seen |= 1u << column;
            skipBlanks();
            if (!readNumber(row.values[column]))
                return false;
        }
        return take('}');
    }
    bool readKey(std::size_t& column)
    {
        if (!take('"'))
            return false;
        const std::size_t close = text_.find('"', at_);
        if (close == std::string_view::npos)
            return false;
        const auto found = std::find(kDayKeys.begin(), kDayKeys.end(), text_.substr(at_, close - at_));
        if (found == kDayKeys.end())
            return false;
        column = static_cast<std::size_t>(found - kDayKeys.begin());
        at_ = close + 1;
        return true;
    }
    bool readNumber(std::int64_t& value)
    {
        constexpr std::size_t kMostDigits = 18;
        const bool negative = at_ < text_.size() && text_[at_] == '-';
        const std::size_t start = at_ + (negative ? 1 : 0);
        std::size_t end = start;
        std::int64_t number = 0;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') {
            // Eighteen digits always fit; more are left to the parser.
            if (end - start < kMostDigits)
                number = number * 10 + (text_[end] - '0');
            ++end;
        }
        const std::size_t digits = end - start;
        // JSON's own: no leading zero, and no fraction or exponent here.
        if (digits == 0 || digits > kMostDigits || (digits > 1 && text_[start] == '0'))
            return false;
        if (end < text_.size() && (text_[end] == '.' || text_[end] == 'e' || text_[end] == 'E'))
            return false;
        value = negative ? -number : number;
        at_ = end;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The days read apart where they can be, the rest parsed without them.
ParsedCareer parsedWithDaysApart(std::string_view bytes, const DaysList& list)
{
    if (list.open == 0 || list.close >= bytes.size() || bytes[list.close] != ']')
        return parsed(bytes);
    std::optional<std::vector<DayRow>> rows = DayScanner(bytes.substr(list.open + 1, list.close - list.open - 1)).rows();
    if (!rows) {
        // Days of another shape: the whole file as a tree, at once.
        ParsedCareer career;
        career.json = parsedAsATree(bytes);
        return career;
    }
    std::string rest;
    rest.reserve(bytes.size() - (list.close - list.open - 1));
    rest.append(bytes.substr(0, list.open + 1)).append(bytes.substr(list.close));
    ParsedCareer career;
    std::vector<DayRow> none;
    CareerSax sax(career.json, &none, bytes.size());
    sax.cutAt(list.open + 1, list.close - list.open - 1);
    if (!Json::sax_parse(rest.begin(), rest.end(), &sax))
        return parsed(bytes);
    career.days = std::move(rows);
    return career;
}

} // namespace

std::string shownKey(const std::string& key)
{
    if (key.size() <= kMaxKeyShown)
        return shownText(key);
    std::size_t end = 0;
    while (end < key.size()) {
        const std::size_t length = std::max<std::size_t>(utf8CharacterLength(key, end), 1);
        if (end + length > kMaxKeyShown)
            break;
        end += length;
    }
    return shownText(std::string_view(key).substr(0, end)) + "...";
}

ParsedCareer parseCareerJson(std::string_view bytes)
{
    if (bytes.empty())
        refuse(Fault(RefusalKind::Empty));
    if (bytes.size() > kMaxFileBytes)
        refuse(Fault(RefusalKind::LargerThanACareer).high(kMaxFileBytes));
    const BytesShape shape = checkShapeOfTheBytes(bytes);
    const std::size_t end = shape.end;
    try {
        ParsedCareer career = parsedWithDaysApart(bytes.substr(0, end), shape.days);
        const std::size_t after = bytes.find_first_not_of(" \t\r\n", end);
        if (after != std::string_view::npos)
            refuse(Fault(RefusalKind::SomethingFollows).number(static_cast<std::int64_t>(after + 1)));
        return career;
    } catch (const Refused&) {
        refuseBadUtf8(bytes);
        throw;
    }
}

} // namespace plovant::careerfile
