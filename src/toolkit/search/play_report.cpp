/*
 * Turns what a search of a game's states found into a list of findings, each tied to a place in
 * the description and worded for a reader. Report hands one vector to the stages in turn; they
 * append to it and only read the outcome, so the order of the calls is the order of the findings.
 * The outcome's exhausted flag decides how much may be claimed: what was reached is proof in
 * itself, but that the game cannot be won, or that a room is never entered, needs every state to
 * have been played.
 */
#include "toolkit/search/play_report.h"

#include <cstdio>

#include "platform/command_line.h"
#include "toolkit/checks/check_facts.h"
#include "toolkit/checks/command_walk.h"

namespace plove::toolkit::play {

namespace {

// Compared with the codes WalkCommand yields. Both count as ways to set a flag, since toggling one
// that is off turns it on.
constexpr int kSetFlag = 164, kToggleFlag = 166;
// Keep this even: Spelt shows half from the start of a way and half from its end.
constexpr std::size_t kWayShown = 12;      // commands of a way written out in full
constexpr std::size_t kCommandsShown = 4;  // of the moves into a dead end in one room

using K = Place::Kind;

// Sets neither of the flags that may follow the text in a Finding; Note sets the first of them and
// Undecided both. Every finding here goes through one of these three, which gives them all the
// same opening words.
Finding Warn(Place p, std::string what) {
  return Finding{std::move(p), "in play, " + what};
}
Finding Note(Place p, std::string what) {
  return Finding{std::move(p), "in play, " + what, true};
}
Finding Undecided(Place p, std::string what) {
  return Finding{std::move(p), "in play, " + what, true, true};
}

// Rooms are indexed by their own number, unlike nouns and creatures, whose arrays start at
// kFirstNoun and kFirstCreature.
std::string Room(const Game& g, int r) {
  return check::Labelled(r, g.Rooms[r].Name.view());
}

// The plural is a bare "s", so pass a noun that takes one: 1 gives "1 command", 0 gives "0
// commands".
std::string Count(long n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, s < 10 ? "%.2f s" : "%.1f s", s);
  return buf;
}

// Lists the rooms in ascending number, the order of the set; an empty set gives an empty string.
std::string Rooms(const Game& g, const std::set<int>& rooms) {
  std::string out;
  for (int r : rooms) {
    if (!out.empty()) out += ", ";
    out += check::Labelled(r, g.Rooms[r].Name.view());
  }
  return out;
}

// The way written out, its start and end when it is long.
std::string Spelt(const Way& way) {
  std::string out;
  for (std::size_t i = 0; i < way.size(); ++i) {
    // With 13 commands, entries 0 to 5 are written, then at i = 6 the dots, and i jumps to 7 so
    // that 7 to 12 follow: one is left out. The jump lands past the middle whenever the way is
    // longer than kWayShown, so the dots come once. A way of exactly 12 is written whole.
    if (way.size() > kWayShown && i == kWayShown / 2) {
      out += ", ...";
      i = way.size() - kWayShown / 2;
    }
    if (!out.empty()) out += ", ";
    out += way[i];
  }
  return out;
}

// The first chain tells the win, or its absence once every state was played. The later tests stand
// apart from it, so a game won by an unfinished search gets both its win and an undecided finding.
void ReportWin(const GameDescription& d, const Outcome& o, const ReportContext& c,
               std::vector<Finding>& out) {
  const Game& g = *d.game;
  const Place game{K::Game, 0, "", 0};
  if (o.won && !o.checked) {
    out.push_back(Warn(game, "a way to win was found in " +
                                 Count(o.walkthrough.commands, "command") +
                                 ", but it does not win when played again from the "
                                 "start: " +
                                 Spelt(o.walkthrough.way)));
  } else if (o.won) {
    // Without a packed game file to name, the command line quotes the description's name and says
    // the game was packed from it. That remark appears only when the walkthrough went to a named
    // file, since the other two forms quote no command line.
    std::string played = c.game.empty() ? d.name : c.game;
    std::string packed = c.game.empty() ? ", the game packed from this description" : "";
    std::string where = c.walkthroughFile.empty() ? ": " + Spelt(o.walkthrough.way)
                        : IsStandardOutput(c.walkthroughFile)
                            ? "; the walkthrough is on standard output, above"
                            : "; the walkthrough is in " + c.walkthroughFile +
                                  " (plove --plain --seed " + std::to_string(c.seed) + " " +
                                  played + " < " + c.walkthroughFile + packed + ")";
    std::string best;
    // Equal lengths mean there is no shorter win worth telling apart, so the score is left out.
    if (o.shortest.commands != o.walkthrough.commands)
      best = " with the best score of a win, " + std::to_string(o.walkthrough.score) +
             " (the shortest win, in " + Count(o.shortest.commands, "command") + ", scores " +
             std::to_string(o.shortest.score) + ")";
    out.push_back(Note(
        game, "the game is won in " + Count(o.walkthrough.commands, "command") + best + where));
  } else if (o.exhausted) {
    out.push_back(Warn(game, "the game cannot be won: play reaches " + Count(o.states, "state") +
                                 " and none of them wins; the best score is " +
                                 std::to_string(o.bestScore) + ", and every way stops in " +
                                 Rooms(g, o.lastRooms)));
  }
  if (o.exhausted) {
    // With n states, two fingerprints of 64 bits agree by chance with a
    // likelihood of about n * n / 2^65.
    char chance[32];
    // The product is taken in double because the square of a large count could overflow an
    // integer. For 1,000,000 states it is 1e12 / 3.69e19, printed as 3e-08.
    std::snprintf(chance, sizeof chance, "%.0e",
                  static_cast<double>(o.states) * static_cast<double>(o.states) / 3.6893488e19);
    out.push_back(Note(game, "every state was played: " + Count(o.states, "state") + " in " +
                                 Seconds(o.seconds) + " on " + Count(o.jobs, "core") +
                                 "; states are told apart by a 64-bit fingerprint, and the "
                                 "chance that two different ones were taken for one is about " +
                                 chance));
  }
  if (!o.exhausted) {
    out.push_back(Undecided(
        game, "not decided: " + Count(o.states, "state") + ", " + Seconds(o.seconds) +
                  (o.won ? " (what no way reaches, and the best score: " +
                               std::to_string(o.bestScore) + " so far)"
                         : " (no win within " + Count(o.depth, "command") +
                               "; the best score so far is " + std::to_string(o.bestScore) +
                               ", the deepest ways are in " + Rooms(g, o.lastRooms) + ")")));
  }
  if (o.exhausted && g.MaxScore > 0 && o.bestScore == g.MaxScore)
    out.push_back(Note({K::Header, 0, "max_score", 0},
                       "the best score, " + std::to_string(o.bestScore) + ", is reachable" +
                           (o.won && o.walkthrough.score < o.bestScore
                                ? ", but no win has it (the best score of a win is " +
                                      std::to_string(o.walkthrough.score) + ")"
                                : "")));
  // A score above the maximum is proof as soon as it is reached, while one below it may still rise
  // until every state was played. With max_score 100, a best of 110 is reported either way, a best
  // of 90 only when exhausted. A farm makes the best score meaningless as a limit, so nothing is
  // said then.
  if (g.MaxScore > 0 && o.farms.empty() &&
      (o.bestScore > g.MaxScore || (o.exhausted && o.bestScore < g.MaxScore)))
    out.push_back(Warn({K::Header, 0, "max_score", 0},
                       "the best score reached is " + std::to_string(o.bestScore) +
                           ", but max_score is " + std::to_string(g.MaxScore)));
}

// What no state shows; only a search that played every state can say so.
void ReportUnseen(const GameDescription& d, const Outcome& o, std::vector<Finding>& out) {
  const Game& g = *d.game;
  // Used to pass over blank rooms and objects, which would otherwise be listed as never entered or
  // seen.
  check::Facts facts(d);
  for (int r = kFirstRoom; g.IsRoom(r); ++r)
    if (!o.roomsEntered.count(r) && !facts.IsBlankRoom(r))
      out.push_back(Warn({K::Room, r, "", 0},
                         check::Labelled(r, g.Rooms[r].Name.view()) + " is never entered"));
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    const NounRecord& x = g.Nouns[n - kFirstNoun];
    std::string name = check::Labelled(n, x.Name.view());
    if (facts.IsBlankObject(n)) continue;
    // The chain gives a noun one finding at most, the most telling first: a movable noun that was
    // neither seen nor taken is reported as never seen, not also as never taken.
    if (x.WinsWhenTaken && !o.nounsTaken.count(n))
      out.push_back(
          Warn({K::Noun, n, "wins_when_taken", 0}, name + " wins when taken, but no way takes it" +
                                                       (x.Movable ? "" : " (it is not movable)")));
    else if (!o.nounsSeen.count(n))
      out.push_back(Warn({K::Noun, n, "", 0}, name + " is never seen"));
    else if (x.Movable && !o.nounsTaken.count(n))
      out.push_back(Warn({K::Noun, n, "", 0}, name + " is seen but never taken"));
  }
  for (int c = kFirstCreature; g.IsCreature(c); ++c)
    if (!o.creaturesMet.count(c) && !facts.IsBlankObject(c))
      out.push_back(
          Warn({K::Creature, c, "", 0},
               check::Labelled(c, g.Creatures[c - kFirstCreature].Name.view()) + " is never met"));
  // Player counts messages too short to recognise as shown from the start, so once its sightings
  // are joined into the outcome they raise no finding here. Questions are treated the same way.
  for (int m = 1; m <= kMaxMessages; ++m)
    if (!check::IsEmpty(d.messages[m]) && !o.messagesShown.count(m))
      out.push_back(
          Warn({K::Message, m, "", 0}, "message " + std::to_string(m) + " is never printed"));
  // A question left empty or reading "NONE" is taken as not in use.
  for (int q = 1; q <= kMaxQuestions; ++q)
    if (!(g.Questions[q] == "NONE") && !g.Questions[q].empty() && !o.questionsAsked.count(q))
      out.push_back(
          Warn({K::Question, q, "", 0}, "question " + std::to_string(q) + " is never asked"));
  // Flags already reported. The insert comes last in the condition, so a flag is recorded only
  // when it is about to be reported: if commands 3 and 9 both set flag 7, the finding stands at
  // command 3 alone.
  std::set<int> told;
  for (std::size_t i = 0; i < d.commands.size(); ++i)
    for (const WalkedToken& t : WalkCommand(g, d.commands[i].record))
      if ((t.code == kSetFlag || t.code == kToggleFlag) && !t.negated && !o.flagsSet.count(t.p1) &&
          told.insert(t.p1).second)
        out.push_back(Warn({K::Command, static_cast<int>(i), "", t.word},
                           "flag " + std::to_string(t.p1) + " is never set"));
}

// The deaths the player can reach, the ends without a win and the errors
// that stop the game, each by its shortest way.
void ReportEndings(const GameDescription& d, const Outcome& o, std::vector<Finding>& out) {
  const Game& g = *d.game;
  for (const Failure& f : o.failures)
    out.push_back(Warn({K::Room, f.room, "", 0},
                       "the game stops with an error in " + Room(g, f.room) + " (\"" + f.error +
                           "\"); the shortest way there is " +
                           Count(static_cast<long>(f.way.size()), "line") + ": " + Spelt(f.way)));
  // Only the first ending is told, whereas every failure and every death gets its own finding.
  if (!o.endings.empty())
    out.push_back(
        Note({K::Game, 0, "", 0}, "the game can end without a win; the shortest way there is " +
                                      Count(static_cast<long>(o.endings[0].size()), "line") + ": " +
                                      Spelt(o.endings[0])));
  for (const Death& death : o.deaths) {
    // A death with no known cause is reported without the quotation, not with an empty one.
    std::string said = death.cause.empty() ? "" : " (\"" + death.cause + "\")";
    out.push_back(Note(
        {K::Room, death.room, "", 0},
        "the player can die in " + check::Labelled(death.room, g.Rooms[death.room].Name.view()) +
            said + "; the shortest way there is " +
            Count(static_cast<long>(death.way.size()), "line") + ": " + Spelt(death.way)));
  }
}

// A score that grows for ever, and where a game turns unwinnable.
void ReportFarmsAndDeadEnds(const GameDescription& d, const Outcome& o, std::vector<Finding>& out) {
  const Game& g = *d.game;
  for (const Farm& f : o.farms)
    out.push_back(Warn({K::Room, f.room, "", 0},
                       "the score can be farmed: " + f.command + " in " + Room(g, f.room) +
                           " gives points again and again, changing nothing else; the shortest "
                           "way there is " +
                           Count(static_cast<long>(f.way.size()), "line") + ": " + Spelt(f.way)));
  const Place game{K::Game, 0, "", 0};
  // Farms are reported before this, whatever the verdict. Only CanBecomeUnwinnable leaves the
  // switch by break; the other cases return, so the list of dead ends below is never reached for
  // them.
  switch (o.cruelty) {
    case Cruelty::Unknown:
      return;
    case Cruelty::Merciful:
      out.push_back(Note(game, "the game can never become unwinnable (merciful)"));
      return;
    case Cruelty::Polite:
      out.push_back(Note(game,
                         "only a death or an end makes the game unwinnable (polite): no move "
                         "leaves the player playing on where no win is left"));
      return;
    case Cruelty::CanBecomeUnwinnable:
      break;
  }
  out.push_back(Note(game, "the game can become unwinnable: in " +
                               Count(o.unwinnableStates, "state") +
                               " the player plays on where no win is left; the moves that "
                               "lead there are listed by room"));
  for (const DeadEnd& e : o.deadEnds) {
    std::string commands;
    // With six commands the first four are listed, followed by "and 2 more"; with four or fewer
    // nothing is added.
    for (std::size_t i = 0; i < e.commands.size() && i < kCommandsShown; ++i)
      commands += (i == 0 ? "" : ", ") + e.commands[i];
    if (e.commands.size() > kCommandsShown)
      commands += " and " + std::to_string(e.commands.size() - kCommandsShown) + " more";
    out.push_back(Note({K::Room, e.room, "", 0},
                       "in " + Room(g, e.room) + ", " +
                           (e.commands.size() == 1
                                ? "one move leaves"
                                : Count(static_cast<long>(e.commands.size()), "move") + " leave") +
                           " the game where it can no longer be won (" + commands +
                           "); the shortest way to the first is " +
                           Count(static_cast<long>(e.way.size()), "line") + ": " + Spelt(e.way)));
  }
}

}  // namespace

// Needs d.game to be set, as the stages dereference it unchecked. ReportUnseen must stay behind
// the exhausted test: after a search cut short, whatever it had not reached yet would be reported
// as never happening.
std::vector<Finding> Report(const GameDescription& d, const Outcome& o, const ReportContext& c) {
  std::vector<Finding> out;
  ReportWin(d, o, c, out);
  if (o.exhausted) ReportUnseen(d, o, out);
  ReportEndings(d, o, out);
  ReportFarmsAndDeadEnds(d, o, out);
  return out;
}

}  // namespace plove::toolkit::play
