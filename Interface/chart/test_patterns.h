#pragma once
// The two test patterns behind the hidden buttons "TEST" and "TEST 2".

class MF;

namespace chart {

// A red and a blue random polyline from (0, 0) through X = 50, 100, ..., 800, with a dot on
// every red vertex; the X of the current vertex is kept in the caption of TX.
void FirstTestPattern(MF& mf);
// A red diagonal that grows by 10 units a click, a black line whose end sinks by 10 units a
// click, and a blue random walk that grows by one step.
void SecondTestPattern(MF& mf);

}  // namespace chart
