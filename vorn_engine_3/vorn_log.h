// The engine log: one formatted line per message, handed to the platform's system log.
#pragma once

#include <boost/format.hpp>

#include <string>

namespace vorn_engine {

enum LogLevel { LOG_DEBUG = 0, LOG_NOTICE = 1, LOG_WARNING = 2, LOG_ERROR = 3, LOG_CRITICAL = 4 };

// "HH:MM:SS:mmmm | Level     | message. | at file:line", time since the engine started.
std::string FormatLogLine(unsigned time_ms, LogLevel level, const std::string& message,
                          const std::string& file, int line);

void WriteLog(LogLevel level, const std::string& file, int line, const std::string& message);
void WriteLogFormat(LogLevel level, const std::string& file, int line, const boost::format& message);
// Names the log file; lines before this go nowhere.
void SetLogFile(const std::string& file_name);
// Hands text to the system log without the line frame.
void LogRaw(const std::string& text);

}  // namespace vorn_engine

// Logs with the calling source file's name and line.
#define VORN_LOG(level, message) \
    ::vorn_engine::WriteLog((level), ::vorn_engine::detail::BaseName(__FILE__), __LINE__, (message))
#define VORN_LOGF(level, message) \
    ::vorn_engine::WriteLogFormat((level), ::vorn_engine::detail::BaseName(__FILE__), __LINE__, (message))

namespace vorn_engine::detail {
constexpr const char* BaseName(const char* path) {
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/') base = p + 1;
    return base;
}
}  // namespace vorn_engine::detail
