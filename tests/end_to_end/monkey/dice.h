#pragma once

#include <QPoint>
#include <QRandomGenerator>
#include <QRect>

namespace vantrell {

class Dice
{
public:
    explicit Dice(quint32 seed) : m_generator(seed) {}

    int Below(qsizetype limit) { return limit > 0 ? m_generator.bounded(int(limit)) : 0; }
    bool OneIn(int times) { return Below(times) == 0; }

    QPoint PointIn(const QRect &area)
    {
        return area.topLeft() + QPoint{Below(area.width()), Below(area.height())};
    }

    template <typename Choices>
    auto OneOf(const Choices &choices)
    {
        return choices[Below(std::ssize(choices))];
    }

private:
    QRandomGenerator m_generator;
};

} // namespace vantrell
