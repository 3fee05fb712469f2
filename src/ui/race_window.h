#pragma once

#include <QDialog>

#include <cstdint>

namespace plovant {
struct Athlete;
struct RaceState;
class RandomSource;
} // namespace plovant

// The race window. Its creation sets the race up on the record's meet
// parameters and starts the 100 ms race timer; End (shown at the finish)
// ends its modal run with result 1.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(plovant::RaceState& race, const plovant::Athlete& athlete, plovant::RandomSource& random,
           QWidget* parent = nullptr);
    ~TForm2() override;

    // The athlete's place as the last tick left it.
    std::int32_t rank() const;
};
