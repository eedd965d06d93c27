// A digitised design chart: a table of x/y points looked up for y at a given x, with a
// linear or a base-10 logarithmic scale on each axis. A chart is built once and then
// only read; lookups outside the table are clamped to its end values or extrapolated
// along its end segments.
#pragma once

#include <vector>

namespace XYInterpolate {

class EXYInterpolate {
 public:
  // An empty table with the given axis scales.
  EXYInterpolate(bool logX, bool logY);
  // A table of the given points (see SetData); empty when they are refused.
  EXYInterpolate(const std::vector<double>& x, const std::vector<double>& y, bool logX, bool logY);

  // Replaces the table. False, with the table kept as it was, when x is empty or the
  // two vectors differ in size. The x values are expected in ascending order; a table
  // running downward is reversed (see SortAscending), nothing else is sorted.
  bool SetData(const std::vector<double>& x, const std::vector<double>& y);

  // Reverses both vectors when the last x is below the first; false when the table
  // holds fewer than 2 points.
  bool SortAscending();

  // y at x, written to *y.
  //   x (unit of the table's x), extrapolate  ->  *y (unit of the table's y)
  // Without extrapolation an x outside the table gives the y of the nearer end; with
  // it, the end segment is extended. A segment of zero width gives the y of its first
  // point when x is not beyond it, else the y of its second point. False, with 0
  // written, for an empty table, and when the lookup has no finite result (a value not
  // above zero on a logarithmic axis, a NaN x); y must not be null.
  bool Interpolate(double x, double* y, bool extrapolate) const;
  // Interpolate's y without extrapolation, 0 where it finds none.
  double At(double x) const;

 private:
  std::vector<double> m_x;
  std::vector<double> m_y;
  bool m_logX;
  bool m_logY;
};

}  // namespace XYInterpolate
