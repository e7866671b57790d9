#pragma once
// The kicking game: kickoffs, punts, returns, singles, converts and field goals.

struct Game;
struct GameTeam;

// Kickoffs and kickoff returns. The side in possession kicks.
void KickoffByComputer(Game& g);
void Kickoff(Game& g);
void OnsideKick(Game& g);
void ComputeKickoffDistance(Game& g);
void AnnounceKickoff(Game& g);
void RecordKickoffStats(Game& g);
void KickoffThroughEndZoneSingle(Game& g);
void ReturnKickoff(Game& g);

// Punts and the returns of punts and missed field goals.
void PuntByComputer(Game& g);
void Punt(Game& g);
void ComputePuntDistance(Game& g);
void AnnouncePunt(Game& g);
void RecordPuntStats(Game& g);
void ReturnPunt(Game& g);
void AngledPuntNoReturn(Game& g);

// Singles on punts and missed field goals. The receiving side is in possession.
void PuntThroughEndZoneSingle(Game& g);
void DecideConcedeSingle(Game& g);
void AskConcedeOrReturn(Game& g);
void ConcedeSingle(Game& g);
// A kick down in the receiving side's end zone: the computer concedes or returns it, a human
// side is asked.
void SettleKickInEndZone(Game& g);

// Converts. The scoring side is in possession.
void ConvertByComputer(Game& g);
// A touchdown of the side in possession awaits its convert: a computer side tries it at once,
// a human side is offered the choice. The convert makes the end-of-period check.
void AwaitConvert(Game& g);
// The side that scored a touchdown tries its convert: the computer's side at once, a human's is
// offered the choice.
void TryConvert(Game& g, int side);
void KickConvert(Game& g);
void TwoPointConvert(Game& g);
// Roster row of the side's convert kicker: the named specialist, else the field-goal kicker.
int ConvertKickerRow(const GameTeam& team);

// Field goals.
void FieldGoal(Game& g);
void DrawFieldGoalSuccess(Game& g);
void RecordFieldGoalStats(Game& g);
void ComputeMissedFieldGoalFlight(Game& g);
void RecordMissedFieldGoal(Game& g);
void AskAfterFieldGoal(Game& g);
void ComputerChoiceAfterFieldGoal(Game& g);
