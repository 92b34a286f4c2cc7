#pragma once
// The one entry for keys: the desktop window and a phone's input call keyPressed / keyReleased / textInput.
//
// The back key (Escape on a desktop counts as back) acts on release: while a text box is being edited it
// ends the editing; otherwise it goes to the key listeners of the running scene, the front-most node's
// first, until one answers that it handled it (one that throws is logged and counts as not having handled
// it). Enter and Backspace act on press and go to the text box being edited, as typed text does; what the
// box's callbacks throw there is logged and dropped, and the next key is heard.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

enum class KeyCode { Back, Escape, Enter, Backspace };

class KeyListener {
  public:
    // True when the key was handled; later listeners then do not hear it.
    std::function<bool(KeyCode)> onKeyReleased;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    bool enabled_ = true;
};

// What a text box offers the keyboard while it is being edited.
class TextInputTarget {
  public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // The return key.
    virtual void submit() = 0;
    // Editing ends without the return key (back, a tap elsewhere, focus taken by another box).
    virtual void endEditing() = 0;
};

class KeyDispatcher {
  public:
    static KeyDispatcher& instance();

    void attach(Node& node, std::shared_ptr<KeyListener> listener);
    void detach(Node& node, const KeyListener* listener);

    // --- Input
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    void textInput(const std::string& utf8);
    // The back key, pressed and released.
    void pressBack() { keyReleased(KeyCode::Back); }

    // --- The text box being edited: a node that is a TextInputTarget. Taking the focus ends the editing
    // of the box that had it.
    void setTextFocus(Node& box);
    void clearTextFocus(const Node& box);
    Node* textFocus() const;

    void reset();

  private:
    TextInputTarget* focusedTarget() const;
    void deliverBack();

    std::weak_ptr<Node> focus_;
};

}  // namespace engine
