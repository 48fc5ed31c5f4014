#pragma once
// The library's reports (ReportMessage: a damaged file, a full set) and the message boxes it
// asks for (ShowMessageBox) shown through the layer's message service, so that they reach the
// user instead of going nowhere or to standard error. A program installs it at start-up:
//
//     bool CPackwrightApp::InitInstance()
//     {
//         InstallLibraryMessages(this);
//         ...
#include <QObject>

namespace editorui::display {

// Installs the bridge for as long as `owner` (the application object) lives; the sink and the
// message-box hook that were there before are put back when it goes.
void InstallLibraryMessages(QObject* owner);

} // namespace editorui::display
