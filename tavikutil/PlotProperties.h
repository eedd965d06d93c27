// The numbered chart properties that the plot layer and the program's plots use.
//
// Carried onto the drawn chart (PlotChart::Rebuild):
//   2105 main title, 2110 subtitle, 3000 and 3005 x- and y-axis titles;
//   2115 subset count, 2120 points per subset, 3013 and 3014 x and y data (-9999 is a gap),
//   2125 subset labels (curve names), 2190 subset colours;
//   3270 symbol types, 3271 line types (tables in PlotChart.cpp);
//   3615/3620/3625 x range type, minimum, maximum; 3050/3055/3060 the same for y;
//   3610 x-axis scale (2 logarithmic, anything else linear);
//   3082 legend location, 2624 legend subset list ({-1}: none), 2625/2626/2627 custom
//   legend symbols, texts and colours;
//   3290, 3291, 3292 the rubber-band line drawn over the chart;
//   3090 plotting method: 1 bars, 2 points without lines, anything else lines with the
//   subsets' symbols;
//   3018 date-time x axis (1: x values are dates, days since 30 December 1899, drawn on
//   a date axis);
//   3659 and 3024 appended x and y (one item per subset): every subset's points move
//   one place back, the oldest leaving, and the item becomes the last point;
//   3661 second x axis (1: the last subset is drawn against an x axis at the top, scaled
//   to it alone, the bottom one then scaled to the other subsets), 3667 its title.
// Kept and read back, with no drawing of their own: 2130 point labels, 2618 selected
//   point, 3033 negated y values (the view-values list honours it), 3058 fit
//   coefficients and the fit methods 8 and 13 of 3090 (best-fit formula text), 3283
//   frame switch (greys the frame menu item).
// Kept but without an equivalent here (Qt Charts has no such setting, or the program
// only passes the value on): 2, 1923, 2155, 2170, 2180, 2185, 2240, 2431, 2435, 2445,
//   2574, 2617, 2620, 2621, 2622, 2632, 2666, 2921, 2928, 2932, 2938, 3016, 3017, 3022,
//   3034, 3040, 3057, 3066, 3069, 3081, 3083, 3096, 3097, 3098, 3100, 3200, 3208,
//   3210, 3236, 3246, 3254, 3268, 3269, 3272, 3274, 3279, 3281, 3282, 3287, 3288, 3423,
//   3644, 3645, 3646, 3648, 3652, 3656.
#pragma once

namespace PlotProperty {

constexpr int kMainTitle = 2105;
constexpr int kSubTitle = 2110;
constexpr int kSubsets = 2115;
constexpr int kPoints = 2120;
constexpr int kSubsetLabels = 2125;
constexpr int kPointLabels = 2130;
constexpr int kSubsetColors = 2190;
constexpr int kSelectedPoint = 2618;
constexpr int kLegendSubsets = 2624;
constexpr int kLegendSymbols = 2625;
constexpr int kLegendTexts = 2626;
constexpr int kLegendColors = 2627;
constexpr int kXAxisTitle = 3000;
constexpr int kYAxisTitle = 3005;
constexpr int kXData = 3013;
constexpr int kYData = 3014;
constexpr int kDateTimeMode = 3018;
constexpr int kAppendY = 3024;
constexpr int kNegateY = 3033;
constexpr int kYRangeType = 3050;
constexpr int kYRangeMin = 3055;
constexpr int kYRangeMax = 3060;
constexpr int kFitCoefficients = 3058;
constexpr int kLegendLocation = 3082;
constexpr int kFitMethod = 3090;
constexpr int kSymbolTypes = 3270;
constexpr int kLineTypes = 3271;
constexpr int kFrameStyle = 3282;
constexpr int kFrameAllowed = 3283;
constexpr int kXORLineShown = 3290;
constexpr int kXORLineX = 3291;
constexpr int kXORLineY = 3292;
constexpr int kXScale = 3610;
constexpr int kXRangeType = 3615;
constexpr int kXRangeMin = 3620;
constexpr int kXRangeMax = 3625;
constexpr int kSecondXAxis = 3661;
constexpr int kSecondXAxisTitle = 3667;
constexpr int kAppendX = 3659;

// 3090 values that draw bars and points without lines.
constexpr int kMethodBars = 1;
constexpr int kMethodPoints = 2;

// The value that leaves a point out of the drawing.
constexpr double kNoValue = -9999.0;
// 3610 value of a logarithmic x axis.
constexpr int kLogScale = 2;

}  // namespace PlotProperty
