#include "win32/messagebox/DrawnMessageBox.h"

#include "win32/messagebox/KeyboardFocus.h"

namespace platform {
namespace {

struct Colour {
  Uint8 red, green, blue;
};
constexpr Colour background{240, 240, 240};
constexpr Colour textColour{20, 20, 20};
constexpr Colour buttonFace{225, 225, 225};
constexpr Colour buttonHovered{229, 241, 251};
constexpr Colour buttonPressed{204, 228, 247};
constexpr Colour buttonBorder{173, 173, 173};
constexpr Colour defaultBorder{0, 120, 215};

Uint32 mapped(SDL_Surface* surface, Colour colour) {
  return SDL_MapRGB(surface->format, colour.red, colour.green, colour.blue);
}

void fillRectangles(SDL_Surface* surface, const std::vector<SDL_Rect>& rectangles, Colour colour) {
  if (!rectangles.empty()) SDL_FillRects(surface, rectangles.data(), static_cast<int>(rectangles.size()), mapped(surface, colour));
}

// A frame `width` pixels wide inside `outer`, with `face` inside it.
void drawButtonShape(SDL_Surface* surface, const SDL_Rect& outer, int width, Colour border, Colour face) {
  SDL_FillRect(surface, &outer, mapped(surface, border));
  const SDL_Rect inner{outer.x + width, outer.y + width, outer.w - 2 * width, outer.h - 2 * width};
  SDL_FillRect(surface, &inner, mapped(surface, face));
}

void drawTextCentred(SDL_Surface* surface, const std::string& text, const SDL_Rect& area) {
  const int x = area.x + (area.w - textWidth(text)) / 2;
  const int y = area.y + (area.h - 7 * MessageBoxLayout::scale) / 2;  // the font's capitals are 7 units tall
  fillRectangles(surface, glyphRectangles(text, x, y), textColour);
}

int displayOf(SDL_Window* owner) {
  const int index = owner != nullptr ? SDL_GetWindowDisplayIndex(owner) : 0;
  return index >= 0 ? index : 0;
}

// Where the display has no plain framebuffer (Wayland), SDL backs the box's surface with a GL
// renderer of its own, whose context it makes current on this thread: the device's context is
// made current again once the box has drawn or gone.
class KeptGlContext {
 public:
  KeptGlContext() : window_(SDL_GL_GetCurrentWindow()), context_(SDL_GL_GetCurrentContext()) {}
  ~KeptGlContext() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
  }
  KeptGlContext(const KeptGlContext&) = delete;
  KeptGlContext& operator=(const KeptGlContext&) = delete;

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

DrawnMessageBox::DrawnMessageBox(const std::string& text, const std::string& caption,
                                 const MessageBoxButtons& buttons)
    : caption_(caption), buttons_(buttons), layout_(text, buttons) {}

DrawnMessageBox::~DrawnMessageBox() {
  const KeptGlContext kept;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool DrawnMessageBox::show(SDL_Window* owner) {
  const int display = displayOf(owner);
  window_ = SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                             SDL_WINDOWPOS_CENTERED_DISPLAY(display), layout_.width(), layout_.height(),
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
  if (window_ == nullptr) return false;
  describeAsDialog(window_, owner);
  SDL_ShowWindow(window_);
  draw();
  return true;
}

bool DrawnMessageBox::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return takeKey(event.key);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return takeMouse(event);
    case SDL_WINDOWEVENT:
      if (event.window.windowID != SDL_GetWindowID(window_)) return false;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) answer_ = buttons_.closeResult;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
      return true;
    default:
      return false;
  }
}

bool DrawnMessageBox::takeKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool answers = code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE;
  if (key.type == SDL_KEYDOWN) {
    if (answers && key.repeat == 0) pressedKey_ = code;
    return true;
  }
  // Only a key pressed while the box was open answers it, not the release of an earlier one.
  if (!answers || code != pressedKey_) return true;
  answer_ = code == SDLK_ESCAPE ? buttons_.closeResult : buttons_.buttons[buttons_.defaultIndex].id;
  return true;
}

bool DrawnMessageBox::takeMouse(const SDL_Event& event) {
  const Uint32 windowId = event.type == SDL_MOUSEMOTION ? event.motion.windowID : event.button.windowID;
  if (windowId != SDL_GetWindowID(window_)) return false;
  if (event.type == SDL_MOUSEMOTION) {
    const int hovered = layout_.buttonAt(event.motion.x, event.motion.y);
    if (hovered != hoveredButton_) {
      hoveredButton_ = hovered;
      draw();
    }
    return true;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return true;
  const int button = layout_.buttonAt(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    pressedButton_ = button;
  } else {
    // A click answers when the button is pressed and released over the same button.
    if (button >= 0 && button == pressedButton_) answer_ = buttons_.buttons[button].id;
    pressedButton_ = -1;
  }
  draw();
  return true;
}

void DrawnMessageBox::draw() {
  const KeptGlContext kept;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  SDL_FillRect(surface, nullptr, mapped(surface, background));
  for (std::size_t line = 0; line < layout_.lines().size(); ++line) {
    const SDL_Point origin = layout_.lineOrigin(line);
    fillRectangles(surface, glyphRectangles(layout_.lines()[line], origin.x, origin.y), textColour);
  }
  for (int index = 0; index < buttons_.count; ++index) {
    const bool isDefault = index == buttons_.defaultIndex;
    const Colour face = index == pressedButton_ ? buttonPressed : index == hoveredButton_ ? buttonHovered : buttonFace;
    drawButtonShape(surface, layout_.button(index), isDefault ? 2 : 1, isDefault ? defaultBorder : buttonBorder, face);
    drawTextCentred(surface, buttons_.buttons[index].text, layout_.button(index));
  }
  SDL_UpdateWindowSurface(window_);
}

}  // namespace platform
