// The codes of the messages the plug-in sends to its host, and the channel a run sends them by.
#ifndef TESSALINE_RUN_HOST_MESSAGES_H_
#define TESSALINE_RUN_HOST_MESSAGES_H_

#include <functional>
#include <string>

#include "tessaline_plugin.h"

namespace tessaline {

// A run's progress message ("正在处理中...").
constexpr int kMessageProgress = TESSALINE_MESSAGE_PROGRESS;
// The column titles of the change reports, sent each time the host hands over its values.
constexpr int kMessageHeader = TESSALINE_MESSAGE_HEADER;
// A failure the host should show the user.
constexpr int kMessageError = TESSALINE_MESSAGE_ERROR;

// Delivers one message (code, GBK text) to the host. Called only on the host's thread; the text
// lives for the duration of the call. An empty function drops every message.
using MessageSink = std::function<void(int code, const std::string& text)>;

}  // namespace tessaline

#endif  // TESSALINE_RUN_HOST_MESSAGES_H_
