#pragma once
// What the manager's forms share: the guard around every handler, the program's messages, the
// designed font and look of captioned frames, and setting a box's text from the model without
// running its change handler again.

#include <functional>
#include <string>

class QFrame;
class QLineEdit;
class QWidget;
class QAbstractButton;
class QCloseEvent;

namespace manager_forms {

// Runs a handler. What it throws is caught and told in a message box over owner, the form whose
// handler it is: no exception crosses the event loop. False when the handler failed.
bool Guarded(QWidget* owner, const std::function<void()>& handler);

// A message with the program's title and an OK button, over owner, the form that tells it; the
// exclamation icon for a failure.
void ShowFailure(QWidget* owner, const std::string& text);
// A Yes/No question with the program's title, over owner; true for Yes. Every question the
// manager asks this way replaces or destroys something, so Enter answers No.
bool AskYesOver(QWidget* owner, const std::string& question);
// The same question as the core's operations take it.
std::function<bool(const std::string&)> AskerOver(QWidget* owner);

// A message with the program's title and an OK button, no icon, over owner: what was done.
void ShowNotice(QWidget* owner, const std::string& text);

// What a save tells over owner (as a failure, for it tells of something amiss): when saved, its
// notice; else why it failed, or, after a No, what it finished first. Nothing for an empty text.
// Gives saved.
bool TellSave(QWidget* owner, bool saved, const std::string& notice, const std::string& error,
              const std::string& told);

// Before changes not saved are dropped (a screen left, another league read): the question
// (SaveChangesQuestion, naming the league or the team) with Yes, No and Cancel; Yes saves (a
// failed save stays), No drops them, Cancel stays. Enter answers Yes, or No when defaultNo (a Yes
// that would replace what a file holds). True when they may be dropped.
bool MayLeave(QWidget* owner, bool changed, const std::string& question,
              const std::function<bool()>& save, bool defaultNo = false);

// A close box that does what a button does: leave runs inside Guarded, and the window closes
// only when it says the screen was left.
void CloseAs(QWidget* owner, QCloseEvent* event, const std::function<bool()>& leave);

// The designed font of a form ("MS Sans Serif", 8.25 points), inherited by its controls.
void ApplyFormFont(QWidget* form);

// A frame drawn with a border and its caption on the top edge, as the design shows it.
void ShowFrameCaption(QFrame* frame, const std::string& caption);

// A box's text as the model holds it; the box's change handler does not run.
void MirrorText(QLineEdit* box, const std::string& text);

// A caption too wide for its button is broken at the blank nearest its middle, on two lines, as
// the design's buttons wrap their captions.
void FitButtonCaption(QAbstractButton* button);
// The caption as designed, whatever line break FitButtonCaption put in it.
std::string ButtonCaption(const QAbstractButton* button);

} // namespace manager_forms
