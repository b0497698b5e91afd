#pragma once

// Silences the engine's log for the rest of the process (debug lines off, every line dropped),
// for programs whose own output the game's lines would drown.
void SilenceLog();
