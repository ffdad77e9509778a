/*
 * Turns log calls into text for the window's system log, or keeps them in the LogHold active on
 * the calling thread. WriteHeldLog later replays kept lines through WriteLog and LogRaw. With
 * neither hold nor window, a line is dropped.
 */
#include "vorn_log.h"

#include "vorn_context.h"
#include "vorn_timer.h"

namespace vorn_engine {

namespace {

// Indexed by LogLevel's value, so the order must match that enum.
const char* const kLevelNames[] = {"Debug", "Notice", "Warning", "Error", "Critical"};

thread_local LogHold* hold = nullptr;

}  // namespace

std::string FormatLogLine(unsigned time_ms, LogLevel level, const std::string& message,
                          const std::string& file, int line) {
    // 3725042 ms gives 01:02:05:0042; hours do not wrap at 24.
    const unsigned hours = time_ms / 3600000;
    const unsigned minutes = (time_ms / 60000) % 60;
    const unsigned seconds = (time_ms / 1000) % 60;
    const unsigned millis = time_ms % 1000;
    return (boost::format("%1$'0'2d:%2$'0'2d:%3$'0'2d:%4$'0'4d | %5$-10s| %6%. | at %7%:%8%") %
            hours % minutes % seconds % millis % kLevelNames[level] % message % file % line)
        .str();
}

void WriteLog(LogLevel level, const std::string& file, int line, const std::string& message) {
    // Checked first, so a holding thread touches neither window nor timer.
    if (hold) {
        hold->lines_.push_back({level, file, line, message, false});
        return;
    }
    if (platform::Window* window = GetWindow())
        window->System_Log(FormatLogLine(static_cast<unsigned>(GetTimerTimeMs()), level, message, file, line));
}

void WriteLogFormat(LogLevel level, const std::string& file, int line, const boost::format& message) {
    WriteLog(level, file, line, message.str());
}

void SetLogFile(const std::string& file_name) {
    if (platform::Window* window = GetWindow()) window->System_SetState(platform::HGE_LOGFILE, file_name);
}

void LogRaw(const std::string& text) {
    if (hold) {
        // Level, file and line are fillers: the raw flag makes the replay use the message alone.
        hold->lines_.push_back({LOG_NOTICE, "", 0, text, true});
        return;
    }
    if (platform::Window* window = GetWindow()) window->System_Log(text);
}

LogHold::LogHold() { hold = this; }

LogHold::~LogHold() { hold = nullptr; }

// Call it with no hold on this thread, or the lines land in that hold again.
void WriteHeldLog(const std::vector<LogHold::Line>& lines) {
    for (const LogHold::Line& l : lines) {
        if (l.raw)
            LogRaw(l.message);
        else
            WriteLog(l.level, l.file, l.line, l.message);
    }
}

}  // namespace vorn_engine
