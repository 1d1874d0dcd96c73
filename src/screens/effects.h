// What a button or the menu asks for beyond the world itself. The frame driver carries the
// effects out at once, at the point of the frame where they were asked for, in the order below.
#pragma once

namespace mx {

struct Effects {
  bool save_scores = false;    // ENTER: the winners table goes to the winners file
  bool rebuild_board = false;  // START, ENTER, another game type: a new board, no exit question
  bool start_game = false;     // START: then the game runs on the new board

  bool any() const { return save_scores || rebuild_board || start_game; }
};

}  // namespace mx
