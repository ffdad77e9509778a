/*
 * Keeps the engine's state in plain members and leaves device work to virtual hooks that a backend
 * can override. The backend's loop feeds the input members and the clock, then calls RunFrame to
 * reach the program's callbacks. Textures are owned through textures_, where a handle is looked up
 * before it is dereferenced. Texture_Create, Texture_Load and a writable unlock all end in
 * OnTextureChanged, where a backend can pick up the new texels.
 */
#include "hge_base.h"

#include "image_decode.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

int NextPowerOfTwo(int n) {
    // Doubles from 1 until n fits: 300 gives 512, 256 stays 256, and 0 gives 1.
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

// Compares addresses only, so a handle that is not in the list is rejected without being read. The
// cost is a linear search per call.
bool IsValidTexture(const std::vector<Texture*>& all, HTEXTURE tex) {
    return tex && std::find(all.begin(), all.end(), tex) != all.end();
}

}  // namespace

HgeBase::~HgeBase() {
    // The derived backend is already destroyed here, so a call to OnTextureFreed would only reach
    // the empty base version.
    for (Texture* tex : textures_) delete tex;
}

void HgeBase::System_SetState(BoolState state, bool value) {
    // The state indexes bools_ directly, so values outside the enum must stop here.
    if (state < 0 || state > HGE_SHOWSPLASH) return;
    const bool changed = bools_[state] != value;
    bools_[state] = value;
    // The value is stored either way; the hooks fire only for a real change inside the loop.
    // Before the loop starts, a backend has to read the state itself.
    if (!changed || !running_) return;
    if (state == HGE_WINDOWED) OnWindowedChanged();
    if (state == HGE_HIDEMOUSE) OnHideMouseChanged();
}

void HgeBase::System_SetState(FuncState state, hgeCallback value) {
    switch (state) {
        case HGE_FRAMEFUNC: frame_ = value; break;
        case HGE_RENDERFUNC: render_ = value; break;
        case HGE_FOCUSLOSTFUNC: focus_lost_ = value; break;
        case HGE_FOCUSGAINFUNC: focus_gain_ = value; break;
        case HGE_GFXRESTOREFUNC: gfx_restore_ = value; break;
        case HGE_EXITFUNC: exit_ = value; break;
        case HGE_WINDOWEDQUERYFUNC: windowed_query_ = value; break;
    }
}

void HgeBase::System_SetState(IntState state, int value) {
    switch (state) {
        case HGE_SCREENWIDTH: screen_width_ = value; break;
        case HGE_SCREENHEIGHT: screen_height_ = value; break;
        case HGE_SCREENBPP: screen_bpp_ = value; break;
        case HGE_ICON: icon_ = value; break;
        case HGE_FULLSCREENWIDTH: fullscreen_width_ = value; break;
        case HGE_FULLSCREENHEIGHT: fullscreen_height_ = value; break;
        case HGE_CURSOR:
            if (cursor_ == value) break;
            cursor_ = value;
            if (running_) OnCursorChanged();
            break;
    }
}

void HgeBase::System_SetState(StringState state, const std::string& value) {
    switch (state) {
        case HGE_TITLE: title_ = value; break;
        case HGE_LOGFILE: log_file_ = value; break;
        case HGE_USERPATH: user_path_ = value; break;
    }
}

bool HgeBase::System_GetState(BoolState state) const {
    return state >= 0 && state <= HGE_SHOWSPLASH && bools_[state];
}

int HgeBase::System_GetState(IntState state) const {
    switch (state) {
        case HGE_SCREENWIDTH: return screen_width_;
        case HGE_SCREENHEIGHT: return screen_height_;
        case HGE_SCREENBPP: return screen_bpp_;
        case HGE_ICON: return icon_;
        case HGE_FULLSCREENWIDTH: return fullscreen_width_;
        case HGE_FULLSCREENHEIGHT: return fullscreen_height_;
        case HGE_CURSOR: return cursor_;
    }
    return 0;
}

std::string HgeBase::System_GetState(StringState state) const {
    switch (state) {
        case HGE_TITLE: return title_;
        case HGE_LOGFILE: return log_file_;
        case HGE_USERPATH: return user_path_;
    }
    return std::string();
}

void HgeBase::System_Log(const std::string& text) {
    if (log_file_.empty()) return;
    // Opened and closed for each line, so the text has reached the file when the call returns.
    // Append mode keeps earlier lines.
    std::ofstream out(UserPath(log_file_), std::ios::app | std::ios::binary);
    out << text << '\n';
}

std::string HgeBase::UserPath(const std::string& name) const {
    // Without a user path the name stays relative to the working directory.
    if (user_path_.empty() || (!name.empty() && name[0] == '/')) return name;
    return (std::filesystem::path(user_path_) / name).string();
}

std::string HgeBase::NextSnapshotName() const {
    // Tries shot001.png, shot002.png and so on, and returns the first name not on disk. The file
    // is not created, so the name stays free until something writes it.
    for (int i = 1;; ++i) {
        const std::string name = UserPath((boost::format("shot%1$03d.png") % i).str());
        if (!std::filesystem::exists(name)) return name;
    }
}

void HgeBase::Input_GetMousePos(float* x, float* y) const {
    if (x) *x = mouse_x_;
    if (y) *y = mouse_y_;
}

bool HgeBase::Input_GetKeyState(int key) const {
    return key >= 0 && key < static_cast<int>(keys_.size()) && keys_[key];
}

bool HgeBase::Input_GetEvent(hgeInputEvent* event) {
    if (events_.empty()) return false;
    if (event) *event = events_.front();
    // The event is removed even when the caller passes null.
    events_.pop_front();
    return true;
}

void HgeBase::SetKey(int key, bool down) {
    if (key >= 0 && key < static_cast<int>(keys_.size())) keys_[key] = down;
}

void HgeBase::QueueChar(char32_t chr) {
    hgeInputEvent event;
    event.type = INPUT_KEYDOWN;
    event.chr = chr;
    events_.push_back(event);
}

void HgeBase::AdvanceTimer(float delta) {
    delta_ = delta;
    time_ += delta;
    fps_time_ += delta;
    ++fps_frames_;
    // The rate is an average over at least one second, and holds its old value until then. With a
    // delta of 0.3 the fourth frame reaches 1.2 seconds, and 4 / 1.2 rounds to 3.
    if (fps_time_ >= 1.0f) {
        fps_ = static_cast<int>(std::lround(fps_frames_ / fps_time_));
        fps_time_ = 0;
        fps_frames_ = 0;
    }
}

bool HgeBase::RunFrame() {
    // When the frame function ends the loop, the render function is not called for that frame.
    if (frame_ && frame_()) return true;
    if (render_) render_();
    return false;
}

bool HgeBase::AskExit() { return !exit_ || exit_(); }

void HgeBase::NotifyFocus(bool gained) {
    hgeCallback callback = gained ? focus_gain_ : focus_lost_;
    if (callback) callback();
}

bool HgeBase::MayRunWindowed() const { return !windowed_query_ || windowed_query_(); }

HTEXTURE HgeBase::Texture_Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* tex = new Texture;
    tex->width = width;
    tex->height = height;
    // Widened before multiplying, so the texel count is not computed in int.
    tex->texels.assign(static_cast<size_t>(width) * height, 0);
    textures_.push_back(tex);
    OnTextureChanged(*tex);
    return tex;
}

HTEXTURE HgeBase::Texture_Load(const void* data, size_t size, ImageInfo* info) {
    DecodedImage image;
    if (!DecodeImage(data, size, image)) return nullptr;
    auto* tex = new Texture;
    tex->width = NextPowerOfTwo(image.width);
    tex->height = NextPowerOfTwo(image.height);
    tex->texels.assign(static_cast<size_t>(tex->width) * tex->height, 0);
    // Copied row by row because the two widths can differ: a 300 texel row goes to the start of a
    // 512 texel row, and the other 212 stay 0. The image thus sits in the top-left corner.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.texels[static_cast<size_t>(y) * image.width], image.width,
                    &tex->texels[static_cast<size_t>(y) * tex->width]);
    if (info) *info = ImageInfo{image.width, image.height};
    textures_.push_back(tex);
    OnTextureChanged(*tex);
    return tex;
}

void HgeBase::Texture_Free(HTEXTURE tex) {
    // Searched before any access, so null or an unlisted handle does nothing.
    auto it = std::find(textures_.begin(), textures_.end(), tex);
    if (it == textures_.end()) return;
    // The hook comes first, while the object and its gpu_id can still be read.
    OnTextureFreed(*tex);
    textures_.erase(it);
    delete tex;
}

int HgeBase::Texture_GetWidth(HTEXTURE tex) const {
    return IsValidTexture(textures_, tex) ? tex->width : 0;
}

int HgeBase::Texture_GetHeight(HTEXTURE tex) const {
    return IsValidTexture(textures_, tex) ? tex->height : 0;
}

uint32_t* HgeBase::Texture_Lock(HTEXTURE tex, bool read_only, int left, int top, int width,
                                int height) {
    // One lock at a time: a second one gets null until Texture_Unlock.
    if (!IsValidTexture(textures_, tex) || tex->locked) return nullptr;
    if (width == 0 && height == 0) left = top = 0;
    if (left < 0 || top < 0 || left >= tex->width || top >= tex->height) return nullptr;
    tex->locked = true;
    tex->lock_writable = !read_only;
    // Points into the whole texture, so the caller steps rows by the texture's width, not the
    // rectangle's. In a 512 wide texture, left 2 and top 3 give index 3 * 512 + 2 = 1538. Width
    // and height do not limit what can be reached.
    return &tex->texels[static_cast<size_t>(top) * tex->width + left];
}

void HgeBase::Texture_Unlock(HTEXTURE tex) {
    if (!IsValidTexture(textures_, tex) || !tex->locked) return;
    tex->locked = false;
    // A read-only lock skips the hook, which spares the backend a needless update.
    if (tex->lock_writable) OnTextureChanged(*tex);
    tex->lock_writable = false;
}

}  // namespace platform
