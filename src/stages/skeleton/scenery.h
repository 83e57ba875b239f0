// What a stage shows: the scrolling room with its objects, the layers behind and in front of it,
// and the veil that dims the room behind a selected object.
#pragma once

#include <vector>

#include "stages/skeleton/stage_plan.h"

namespace zibble {

class Scenery {
 public:
  Scenery(Node& layer, const StagePlan& plan, ImageDictionary& images)
      : layer_(layer), plan_(plan), images_(images) {}

  // Copies the plan into the shared object tables.
  void init_StageArr() const;
  void create();

  // A key's sprite, the scroll node or the layer.
  Node& parent(int key) const;
  Node& scrollNode() const { return *scrollNode_; }
  Sprite& room() const { return images_.sprite(roomKey); }
  int keyOf(int object) const { return plan_.objKeyBase + object; }
  Sprite& object(int object) const { return images_.sprite(keyOf(object)); }

  // Where the position table puts a key's lower-left corner and, at its present size, its centre.
  static Vec2 cornerOf(int key) { return design(gl_pObj_Pos.at(key)); }
  Vec2 centreOf(int key) const { return cornerOf(key) + images_.sprite(key).scaledSize().centre(); }

  // Moves the far and front layers to where the room is.
  void set_BgPos() const;

  void setDimmed(bool dimmed) const;
  // Dims the room and lifts the selected object above the veil; and the reverse.
  void spotlightSelection() const;
  void releaseSelection() const;
  // Makes the selected object swell for a moment, and says for how many seconds.
  double popSelection();
  // Ends a pop that is still under way, at the size from which it started.
  void cancelPop();

  // Jolts the room by `step`, then the other way; a vertical jolt comes back `rebound` times as
  // far.
  void shakeRoom(Shake direction, double step, double rebound, int rounds = 1) const;

 private:
  void createPieces(const std::vector<Piece>& pieces) const;
  void createPiece(const Piece& piece, bool growsAboutItsCentre = false) const;
  void createMainBg();
  void createObj() const;
  void set_FrontBg_Opacity() const;

  Node& layer_;
  const StagePlan& plan_;
  ImageDictionary& images_;
  std::shared_ptr<Node> scrollNode_;
  std::shared_ptr<ColourLayer> dimLayer;
  int poppedObject_ = noObject;
  double scaleBeforePop_ = 1;
};

}  // namespace zibble
