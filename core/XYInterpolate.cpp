#include "XYInterpolate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace XYInterpolate {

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

  // The segment from point i - 1 to point i: an end segment when extrapolating beyond
  // the table, else the first whose end is not below x (the first one when none is,
  // which only an x that compares unordered can cause).
  std::size_t i = 1;
  if (extrapolate && x > m_x[n - 1]) {
    i = n - 1;
  } else if (!(extrapolate && x < m_x[0])) {
    while (i < n - 1 && !(x <= m_x[i])) {
      ++i;
    }
    if (!(x <= m_x[i])) {
      i = 1;
    }
  }
  const double xa = m_x[i - 1];
  const double xb = m_x[i];
  const double ya = m_y[i - 1];
  const double yb = m_y[i];

  double result;
  if (xb == xa) {
    // A step in the chart: no slope to follow.
    result = x <= xa ? ya : yb;
  } else if (!m_logX && !m_logY) {
    const double slope = (yb - ya) / (xb - xa);
    result = ya + slope * (x - xa);
  } else if (m_logX && !m_logY) {
    result =
        ya + (std::log10(x) - std::log10(xa)) * ((yb - ya) / (std::log10(xb) - std::log10(xa)));
  } else if (!m_logX) {
    result =
        std::pow(10.0, std::log10(ya) + (std::log10(yb) - std::log10(ya)) / (xb - xa) * (x - xa));
  } else {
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

}  // namespace XYInterpolate
