// The engine log: one formatted line per message, handed to the platform's system log.
#pragma once

#include <boost/format.hpp>

#include <string>
#include <vector>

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

// While one lives, the log calls of its thread are kept in it instead of written: work that runs
// on a thread beside the window's start stays off the window and its log. Lines() hands them to
// WriteHeldLog, on the thread that owns the window, once that work is joined.
class LogHold {
public:
    struct Line {
        LogLevel level;
        std::string file;
        int line;
        std::string message;
        bool raw;
    };

    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    std::vector<Line> Lines() const { return lines_; }

private:
    friend void WriteLog(LogLevel, const std::string&, int, const std::string&);
    friend void LogRaw(const std::string&);
    std::vector<Line> lines_;
};

// Writes held lines in the order they were logged, stamped with the time they are written.
void WriteHeldLog(const std::vector<LogHold::Line>& lines);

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
