#pragma once
// Text labels. `Text` is the plain label; `RichText` is the rich-text rendering component, whose
// text may carry markup tags (<b>, <color=...>) that the renderer interprets.

#include "platform_if/ui/Graphic.h"

#include <string>

namespace Norvale::UI {

class TextGraphic : public Graphic {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        SetVerticesDirty();
    }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    // "" is the default font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

  protected:
    // One quad per visible character (white space takes room but draws nothing), laid out on one
    // line from the rectangle's left edge, each half the font size wide and the font size tall.
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    std::string text_;
    float fontSize_ = 36;
    std::string font_;
};

// A plain text label. (A class named Text could not offer the Text() property of its base.)
class Label : public TextGraphic {};

class RichText : public TextGraphic {
  public:
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool enabled) { richText_ = enabled; }

  private:
    bool richText_ = true;
};

}  // namespace Norvale::UI
