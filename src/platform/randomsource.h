#pragma once

#include <QRandomGenerator>

#include <functional>

// A random whole number from 0 to bound - 1. Rules that choose at random take
// one, so that tests can make the choice.
using RandomSource = std::function<int(int bound)>;

// The random source of a run: the system's generator.
inline RandomSource SystemRandom()
{
    return [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}
