#pragma once
// Injuries and automatic substitution.

struct Game;

// After every run and pass: maybe injures one player on the field and gets a replacement.
void CheckForInjury(Game& g);
void PickInjuredPlayer(Game& g);
void TestInjurySeverity(Game& g);
void SetInjuryLength(Game& g);
void AnnounceInjury(Game& g);
// With injuries enforced an injured player leaves every offensive and defensive lineup of his
// side that names him, each place filled by the computer's substitute search; the place he was
// hurt in is the computer's to fill, or the human's on the lineup form.
void HandleInjuryReplacement(Game& g);
void AutoSubstituteVisitors(Game& g);
void AutoSubstituteHome(Game& g);

// An injury to a human side's player never replaces a decision that is still open (a penalty,
// a safety, a convert, the half): it waits in InjuryState.InjuryWaiting. A decision is open while
// GameState.PendingChoice holds it, so the option dispatcher sets PendingChoice to 0 before it
// carries a choice out and calls this afterwards; the injury choice is then posted unless the
// choice carried out opened another decision.
void OfferWaitingInjury(Game& g);
