#pragma once
// Moving between screens. Screens never call their way back up: leaving for
// the main menu or ending the program is a transition, caught by the loop
// that owns it, so the stack stays flat however long a game runs.

namespace zw {

// "Control goes to the main menu": every screen on the way is abandoned and
// the main loop starts over.
struct GoToMainMenu {};

// "The program ends" with this exit status (the farewell gives 0).
struct ProgramEnds {
  int status = 0;
};

}  // namespace zw
