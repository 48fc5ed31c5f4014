#pragma once
// Hands a program the sinks of a test that ends it (ProgramTest's
// ExpectEveryEndingIsCleanWithKeysTypedOn) where its preview frame holds the sound output: every
// preview frame made from then on plays through them.
#include <functional>
#include <memory>

#include "editorui/display/preview_main_frame.h"

namespace editorui::display::testing_support {

inline constexpr auto kPreviewFrameSinks = [](auto& /*program*/,
                                              std::function<std::unique_ptr<platform::AudioSink>()> sinks) {
    PreviewMainFrame::SetAudioSinkFactory(std::move(sinks));
};

} // namespace editorui::display::testing_support
