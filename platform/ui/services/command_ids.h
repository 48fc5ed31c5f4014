#pragma once
// The numbers of the framework's own commands, strings and bars. Programs put these ids in
// their menus, toolbars and accelerator tables; the framework answers the ones it handles.

namespace platform::cmd {

// File
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileClose = 57602;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kFilePrint = 57607;
// The recent-file entries: the first and the last there can be.
constexpr int kFileMruFirst = 57616;
constexpr int kFileMruLast = 57631;

// Edit
constexpr int kEditClear = 57632;
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditFind = 57636;
constexpr int kEditPaste = 57637;
constexpr int kEditUndo = 57643;
constexpr int kEditRedo = 57644;

// Window
constexpr int kWindowNew = 57648;
constexpr int kWindowArrange = 57649;
constexpr int kWindowCascade = 57650;
constexpr int kWindowTileHorizontal = 57651;
constexpr int kWindowTileVertical = 57652;

// Application
constexpr int kAppAbout = 57664;
constexpr int kAppExit = 57665;
constexpr int kNextPane = 57680;
constexpr int kPrevPane = 57681;

// Bars, and the View commands that show and hide them.
constexpr int kViewToolBar = 59392;
constexpr int kViewStatusBar = 59393;

// The entries of the Window menu that name the open child windows.
constexpr int kFirstMdiChild = 65280;
constexpr int kLastMdiChild = 65535;

// Strings the framework reads from the program's string table.
constexpr int kAppTitleString = 57344;    // the application's title
constexpr int kIdleMessageString = 57345; // the message pane's text when nothing is prompted
// The desktop entry's GenericName ("Item Editor") and Comment (what the program does).
constexpr int kGenericNameString = 57346;
constexpr int kCommentString = 57347;
// The document type's MIME traits: the type its files also are ("text/plain") and the weight of
// its extension's claim ("10" for a generic extension, which other programs' files share).
constexpr int kMimeParentString = 57348;
constexpr int kMimeGlobWeightString = 57349;

} // namespace platform::cmd
