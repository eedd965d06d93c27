// The command ids of the main window: menus, toolbars, the project tree's context menus
// and the plot menu send these, and the string table holds their tooltips under them.
#pragma once

namespace CommandId {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kAppExit = 57665;
inline constexpr int kToolbarNew = 32814;
inline constexpr int kToolbarOpen = 32815;
inline constexpr int kToolbarSave = 32816;

// New analyses, in the order of the Calculators menu and toolbar.
inline constexpr int kNewChannel = 32955;
inline constexpr int kNewLining = 32980;
inline constexpr int kNewWeir = 32956;
inline constexpr int kNewCurb = 32957;
inline constexpr int kNewRational = 32966;
inline constexpr int kNewDetention = 32967;
inline constexpr int kNewRiprap = 32984;
inline constexpr int kNewGradation = 32996;
inline constexpr int kNewDitchInlet = 32999;
inline constexpr int kNewCulvertAssessment = 33004;
inline constexpr int kNewBridgeScour = 33028;
inline constexpr int kNewNoSlopeInlet = 33029;

// Editing the current analysis by its kind (the first item of each analysis menu).
inline constexpr int kChannelData = 32964;
inline constexpr int kLiningData = 32981;
inline constexpr int kWeirData = 32968;
inline constexpr int kCurbData = 32969;
inline constexpr int kRationalData = 32976;
inline constexpr int kDetentionData = 32977;
inline constexpr int kRiprapData = 32983;
inline constexpr int kGradationData = 32997;
inline constexpr int kDitchInletData = 33003;
inline constexpr int kCulvertAssessmentData = 33006;
inline constexpr int kBridgeScourData = 33015;
inline constexpr int kNoSlopeInletData = 33043;

// Project and tree
inline constexpr int kEditData = 32961;
inline constexpr int kNotes = 32959;
inline constexpr int kCreateReport = 32928;
inline constexpr int kDeleteAllData = 32890;
inline constexpr int kDeleteCalc = 32850;
inline constexpr int kDuplicateCalc = 32851;
inline constexpr int kRenameItem = 32852;

// Display
inline constexpr int kShowProjectExplorer = 32899;
inline constexpr int kShowStatusBar = 59393;
inline constexpr int kShowMacrosBar = 32896;
inline constexpr int kShowProfilesBar = 33023;
inline constexpr int kShowToolsBar = 32960;

// Units and profiles
inline constexpr int kUnitsSelector = 32788;
inline constexpr int kProfileSelector = 1;
inline constexpr int kImportProfileFile = 33021;
inline constexpr int kExportProfileFile = 33022;
inline constexpr int kEditProfile = 33017;
inline constexpr int kDeleteProfile = 33020;

// Image and map commands: no menu item or button carries them.
inline constexpr int kLaunchMapViewer = 32912;
inline constexpr int kOpenImage = 32920;
inline constexpr int kRemoveImage = 32947;
inline constexpr int kSelectCrossing = 32924;
inline constexpr int kAddCrossing = 32914;

// Plot menu: the commands of the right-click menu that the plots open.
inline constexpr int kPlotRefresh = 32867;
inline constexpr int kPlotDisplayOptions = 32866;
inline constexpr int kPlotAxisTitles = 32868;
inline constexpr int kPlotSetAsDisplayDefaults = 32869;
inline constexpr int kPlotLegendNone = 32877;
inline constexpr int kPlotLegendTop = 32878;
inline constexpr int kPlotLegendBottom = 32879;
inline constexpr int kPlotLegendLeft = 32880;
inline constexpr int kPlotLegendRight = 32881;
inline constexpr int kPlotFrame = 32885;
inline constexpr int kPlotMaximize = 32886;
inline constexpr int kPlotViewValues = 32884;
inline constexpr int kPlotExportPrint = 32883;

// Help
inline constexpr int kReferenceGuide = 32979;
inline constexpr int kToolbarHelp = 32820;
inline constexpr int kDesignManual = 32962;
inline constexpr int kContactUs = 32807;
inline constexpr int kCheckForUpdates = 32812;
inline constexpr int kAbout = 57664;

}  // namespace CommandId
