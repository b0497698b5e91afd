#include "PlanReplay.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "LevelPlayer.h"

namespace LevelCheck
{

namespace
{

// The program runs the front end for a second before the script opens the level; the frame that
// opens it is the level's first frame (commands run before the frame is played).
const double OpenAt = 1.0;
// How long the scene may take to settle after a tap and after a shot.
const float TapSettle = 6.0f;
const float ShotSettle = 25.0f;
// A tip is taken away by a tap in the middle of the screen's lower part, this many frames after
// it showed, the finger lifting a few frames later; the game stands still until then.
const int TipTapAfter = 18;
const int TipTapFrames = 6;
const char* const TipTap = "0 256 300";

// Writes the program's commands for the frames the player played, keeping the program's frame
// count in step with the player's: every tip the game stands still for moves it on.
class ScriptWriter
{
public:
    explicit ScriptWriter(const LevelPlayer& player) : player(player) {}

    // The program's frame in which the player's frame of the given number runs.
    long ProgramFrame(int playerFrame) const { return FirstFrame() + playerFrame + pausedFrames; }

    // Takes away the tips shown since the last call.
    void TipsUpTo(int playerFrame)
    {
        const std::vector<int>& tips = player.TipFrames();
        while (tipsDone < tips.size() && tips[tipsDone] < playerFrame)
        {
            const long shown = ProgramFrame(tips[tipsDone]);
            Line(shown + TipTapAfter, std::string("down ") + TipTap);
            Line(shown + TipTapAfter + TipTapFrames, std::string("up ") + TipTap);
            // Frozen from the frame after the tip showed until the frame the finger lifts.
            pausedFrames += TipTapAfter + TipTapFrames - 1;
            ++tipsDone;
        }
    }

    void Command(int playerFrame, const std::string& command)
    {
        TipsUpTo(playerFrame);
        Line(ProgramFrame(playerFrame), command);
    }

    // The script's time of the program's frame in which the player's frame of the given number
    // runs, once the tips before it are taken away.
    double Time(int playerFrame)
    {
        TipsUpTo(playerFrame);
        return At(ProgramFrame(playerFrame));
    }

    std::string text;

private:
    static long FirstFrame() { return std::lround(OpenAt * 60.0); }

    // Half a frame early, so a command is due in exactly that frame.
    static double At(long frame)
    {
        return (static_cast<double>(frame) - 0.5) * LevelPlayer::FrameTime;
    }

    void Line(long frame, const std::string& command)
    {
        char at[32];
        std::snprintf(at, sizeof(at), "at %.4f ", At(frame));
        text += at + command + "\n";
    }

    const LevelPlayer& player;
    std::size_t tipsDone = 0;
    long pausedFrames = 0;
};

} // namespace

b2Vec2 PlanReplay::PrintedAim(const Step& step)
{
    const b2Vec2 aim = step.Aim();
    char text[64];
    std::snprintf(text, sizeof(text), "%.4f %.4f", aim.x, aim.y);
    b2Vec2 printed;
    std::sscanf(text, "%f %f", &printed.x, &printed.y);
    return printed;
}

PlanReplay::Result PlanReplay::Run(const std::string& file,
                                   Orvane::LevelChapter::ChapterName chapter, int index,
                                   const Plan& plan)
{
    auto player = std::make_unique<LevelPlayer>();
    ScriptWriter writer(*player);
    char line[160];
    std::snprintf(line, sizeof(line), "# %s, replayed from the level check's plan\n", file.c_str());
    writer.text = line;
    std::snprintf(line, sizeof(line), "at %.4f open-level %s %d\n", OpenAt,
                  Orvane::LevelChapter::StoreName(chapter), index + 1);
    writer.text += line;

    player->Load(file, index, chapter, LevelPlayer::Entrance::Game);
    player->Settle(6.0f);
    for (int i = 0; i < plan.steps; ++i)
    {
        const Step& step = plan.step[i];
        for (int tap = 0; tap < step.taps; ++tap)
        {
            player->Frames(LevelPlayer::RestFrames);
            writer.Command(player->FramesPlayed(), "tap");
            player->Tap();
            player->Settle(TapSettle);
        }
        player->Frames(LevelPlayer::RestFrames);
        const b2Vec2 aim = PrintedAim(step);
        std::snprintf(line, sizeof(line), "pull %.4f %.4f", aim.x, aim.y);
        writer.Command(player->FramesPlayed(), line);
        player->Shoot(aim);
        player->Settle(ShotSettle);
    }
    player->Frames(LevelPlayer::RestFrames);
    Result result;
    result.won = player->GetOutcome() == LevelPlayer::Won;
    result.stars = result.won ? player->Stats().GetStars() : 0;
    if (player->FinishedFrame() >= 0)
    {
        result.finishedAt = writer.Time(player->FinishedFrame());
    }
    writer.Command(player->FramesPlayed(), "expect-won " + std::to_string(std::max(1, plan.stars)));
    writer.Command(player->FramesPlayed() + 1, "quit");
    result.script = writer.text;
    return result;
}

} // namespace LevelCheck
