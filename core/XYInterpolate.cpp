#include "core/XYInterpolate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace XYInterpolate {
namespace {

// The index i of the segment from point i - 1 to point i that a lookup at x uses, in
// a table of 2 or more points: an end segment when extrapolating beyond the table,
// else the first segment whose end is not below x.
std::size_t FindSegment(const std::vector<double>& xs, double x, bool extrapolate) {
  const std::size_t last = xs.size() - 1;
  if (extrapolate && x < xs[0]) {
    return 1;
  }
  if (extrapolate && x > xs[last]) {
    return last;
  }
  for (std::size_t i = 1; i <= last; ++i) {
    if (x <= xs[i]) {
      return i;
    }
  }
  return 1;  // only an x that compares unordered (NaN) finds none
}

}  // namespace

EXYInterpolate::EXYInterpolate(bool logX, bool logY) : m_logX(logX), m_logY(logY) {}

EXYInterpolate::EXYInterpolate(const std::vector<double>& x, const std::vector<double>& y,
                               bool logX, bool logY)
    : m_logX(logX), m_logY(logY) {
  SetData(x, y);
}

bool EXYInterpolate::SetData(const std::vector<double>& x, const std::vector<double>& y) {
  if (x.empty() || x.size() != y.size()) {
    return false;
  }
  m_x = x;
  m_y = y;
  SortAscending();
  return true;
}

bool EXYInterpolate::SortAscending() {
  if (m_x.size() < 2) {
    return false;
  }
  if (m_x.back() < m_x.front()) {
    std::reverse(m_x.begin(), m_x.end());
    std::reverse(m_y.begin(), m_y.end());
  }
  return true;
}

bool EXYInterpolate::Interpolate(double x, double* y, bool extrapolate) const {
  const std::size_t n = m_x.size();
  if (n == 0) {
    *y = 0;
    return false;
  }
  if (n == 1) {
    *y = m_y[0];
    return true;
  }
  if (!extrapolate) {
    if (x <= m_x[0]) {
      *y = m_y[0];
      return true;
    }
    if (x >= m_x[n - 1]) {
      *y = m_y[n - 1];
      return true;
    }
  }

  const std::size_t i = FindSegment(m_x, x, extrapolate);
  const double xa = m_x[i - 1];
  const double xb = m_x[i];
  const double ya = m_y[i - 1];
  const double yb = m_y[i];

  double result;
  if (xb == xa) {
    // A step in the chart: no slope to follow.
    result = x <= xa ? ya : yb;
  } else if (!m_logX && !m_logY) {  // straight line through both points
    const double slope = (yb - ya) / (xb - xa);
    result = ya + slope * (x - xa);
  } else if (m_logX && !m_logY) {  // straight in log10(x)
    result =
        ya + (std::log10(x) - std::log10(xa)) * ((yb - ya) / (std::log10(xb) - std::log10(xa)));
  } else if (!m_logX) {  // straight in log10(y)
    result =
        std::pow(10.0, std::log10(ya) + (std::log10(yb) - std::log10(ya)) / (xb - xa) * (x - xa));
  } else {  // straight in log10(x) and log10(y)
    result = std::pow(10.0, std::log10(ya) + (std::log10(x) - std::log10(xa)) *
                                                 ((std::log10(yb) - std::log10(ya)) /
                                                  (std::log10(xb) - std::log10(xa))));
  }
  if (!std::isfinite(result)) {
    *y = 0;
    return false;
  }
  *y = result;
  return true;
}

double EXYInterpolate::At(double x) const {
  double y = 0.0;
  Interpolate(x, &y, false);
  return y;
}

}  // namespace XYInterpolate
