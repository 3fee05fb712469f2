#pragma once

#include "plan_lines.h"

#include <QObject>

#include <memory>
#include <vector>

class CareerSession;

// The coach ticking the boxes: before each day the session plays (single
// days and runs alike), the boxes of the plan for that day, until the
// player touches a box, asks for another plan, or the career is replaced.
class CoachFollower final : public QObject {
    Q_OBJECT
public:
    explicit CoachFollower(CareerSession& session, QObject* parent = nullptr);
    ~CoachFollower() override;

    bool following() const { return days_ != nullptr; }
    void follow(const std::vector<plovant::PlanLine>& lines);
    void stop();

signals:
    void followingChanged(bool following);

private:
    void tickForTheDay();

    CareerSession& session_;
    std::unique_ptr<plovant::PlanDays> days_;
};
