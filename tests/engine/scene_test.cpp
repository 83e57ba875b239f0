// What the engine asks a renderer to draw: nodes, textures and particles.
#include "engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Stands in for a real renderer: it keeps the quads it is given and counts decoded pictures, so
// tests can check places, colours and order without a screen.
struct RecordingRenderer : Renderer {
  struct Blank : Image {
    Size pixelSize() const override { return {}; }
  };

  std::unique_ptr<Image> decodePicture(const std::string&) override {
    ++decoded;
    return std::make_unique<Blank>();
  }
  std::unique_ptr<Image> renderText(const std::string&, const std::string&, double) override {
    return nullptr;
  }
  void draw(std::span<const Quad> more, const Paint&) override {
    // Copied, because a span only borrows its quads, and appended, because one frame may come in
    // several calls.
    quads.insert(quads.end(), more.begin(), more.end());
  }
  // Draws the scene all the same, so that its quads are recorded too. The opacity is dropped.
  void drawTranslucent(double, const std::function<void()>& drawScene) override { drawScene(); }

  int decoded = 0;
  std::vector<Quad> quads;
};

// Compares by distance, since turning and scaling leave rounding errors that an exact comparison
// would trip over.
MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 1e-6; }

Vec2 centreOf(const Quad& quad) { return (quad.corners[0] + quad.corners[2]) / 2; }

class Scenes : public EngineTest {
 protected:
  Scenes() { paintWhite("picture.png", 40, 20); }

  std::vector<Quad> draw() {
    director().draw(renderer);
    // Empties the list as it returns it, so each call yields the quads of one frame only.
    return std::exchange(renderer.quads, {});
  }

  // Told apart by their red.
  static Node& addSquare(Node& parent, std::uint8_t red, int z = 0) {
    return parent.addChild(std::make_shared<ColourLayer>(Colour{red}, Size{2, 2}), z);
  }

  RecordingRenderer renderer;
};

// The squares with z = 1 are 1, 3 and 4. Square 4 was added first, but setZ() puts it behind its
// new equals. Square 2 comes right after its parent 1, because its z of 9 counts only among its
// siblings, and 5 with z = 2 is last.
TEST_F(Scenes, ChildrenDrawByZThenInTheOrderAdded) {
  Node& raised = addSquare(scene(), 4, 0);
  addSquare(scene(), 5, 2);
  addSquare(addSquare(scene(), 1, 1), 2, 9);
  addSquare(scene(), 3, 1);
  raised.setZ(1);
  std::vector<int> order;
  for (const Quad& quad : draw()) order.push_back(quad.colour.red);
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Scenes, AChildTakesItsParentsCornerTurnScaleAndVisibilityButNotItsFlipOrOpacity) {
  Sprite& parent = scene().addChild(Sprite::create("picture.png"));
  parent.setPosition({100, 100});
  parent.setFlipX(true);
  parent.setOpacity(0);
  addSquare(parent, 0).setPosition({4, 0});
  ASSERT_EQ(draw().size(), 1U);
  // The 40 by 20 parent is centred on (100, 100), so its lower-left corner is (80, 90), and the
  // child lies 4 to the right of it. A child that took the flip would be to the right of the
  // centre.
  EXPECT_THAT(draw()[0].corners[3], IsAt(84, 90));
  EXPECT_EQ(draw()[0].colour.alpha, opaque);

  parent.setScale(2);
  parent.setRotation(90);  // clockwise, so its lower-left corner goes to the top left
  // The corner lies (-20, -10) from the centre, doubled (-40, -20), and turned clockwise (-20,
  // 40), which is (80, 140). The child's offset (4, 0) becomes (0, -8), hence (80, 132).
  EXPECT_THAT(draw()[0].corners[3], IsAt(80, 132));
  parent.setVisible(false);
  EXPECT_TRUE(draw().empty());
}

TEST_F(Scenes, AFramesOffsetMovesThePictureAndNotTheBox) {
  const auto& sprite = add<Sprite>(Frame{textures().load("picture.png"), {0, 0, 10, 10}, {3, 4}});
  EXPECT_THAT(centreOf(draw().at(0)), IsAt(3, 4));
  EXPECT_THAT(sprite.box().centre(), IsAt(0, 0));
}

// Of the sprite, the animation and the cache, any one keeps the texture alive. The first purge()
// finds the animation still holding it, so the second sprite needs no new decoding. Once the
// animation and the sprites are gone the cache alone holds it, until the next purge().
TEST_F(Scenes, APictureIsDecodedWhenFirstDrawnAndNotAgainWhileItLives) {
  Sprite& sprite = scene().addChild(Sprite::create("picture.png"));
  EXPECT_EQ(sprite.contentSize(), (Size{40, 20}));
  EXPECT_EQ(renderer.decoded, 0);
  draw();

  std::optional<Action> animation = animate({sprite.frame()}, 1);
  // Weak, so that the test itself doesn't keep the texture alive.
  const std::weak_ptr<Texture> texture = sprite.frame().texture;
  sprite.remove();
  step();
  textures().purge();
  scene().addChild(Sprite::create("picture.png"));
  draw();
  EXPECT_EQ(renderer.decoded, 1);

  animation.reset();
  scene().removeAllChildren();
  step();
  EXPECT_FALSE(texture.expired());
  textures().purge();
  EXPECT_TRUE(texture.expired());
}

using Particles = Scenes;

// The counts fit 60 births a second and a life of 1 s. Half a second gives 30 particles, the last
// of which dies by 1.5 s, or frame 90, well before frame 105. An endless emitter levels off at 60.
// After stop(), 30 frames leave half of them and 62 leave none, and only then does the node go.
TEST_F(Particles, AnEmitterBurnsOutAndCanBeRestartedMadeEndlessAndStopped) {
  ParticleSystem& emitter = addEmitter({{"duration", 0.5}});
  step(45);
  EXPECT_FALSE(emitter.isEmitting());
  EXPECT_NEAR(emitter.particleCount(), 30, 1);
  step(60);
  EXPECT_EQ(emitter.particleCount(), 0U);

  emitter.restart();
  emitter.makeEndless();
  step(300);
  EXPECT_NEAR(emitter.particleCount(), 60, 1);
  emitter.stop();
  emitter.removeWhenBurntOut();
  step(30);
  EXPECT_NEAR(emitter.particleCount(), 30, 1);
  step(32);
  EXPECT_TRUE(scene().children().empty());
}

TEST_F(Particles, FlyUnderGravityChangeOverTheirLifeAndFollowTheEmittersScaleAndTurn) {
  ParticleSystem& emitter = addEmitter({{"angle", 90},
                                        {"speed", 100},
                                        {"gravityx", 80},
                                        {"finishParticleSize", 24},
                                        {"finishColorAlpha", 0}});
  // Brings the oldest particle to the middle of its life, 0.5 s. Speed lifts it by 100 * 0.5 = 50,
  // gravity moves it by 80 * 0.5 * 0.5 / 2 = 10, its size is halfway to 24 and its alpha half of
  // 255.
  step(31);
  const Quad oldest = draw().at(0);
  const Vec2 flown = centreOf(oldest);
  EXPECT_NEAR(flown.x, 10, 0.5);
  EXPECT_NEAR(flown.y, 50, 0.5);
  EXPECT_NEAR(oldest.corners[1].x - oldest.corners[0].x, 16, 0.1);
  EXPECT_NEAR(oldest.colour.alpha, 127, 1);

  emitter.setScale(2);
  emitter.setRotation(90);
  emitter.setPosition({500, 500});  // those already born stay behind
  // A clockwise quarter turn takes (x, y) to (y, -x), and the scale doubles it: about (10, 50)
  // becomes (100, -20).
  EXPECT_THAT(centreOf(draw().at(0)), IsAt(2 * flown.y, -2 * flown.x));
}

TEST_F(Particles, InRadiusMotionTheySpiral) {
  addEmitter({{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 20}, {"rotatePerSecond", 180}});
  step(31);
  // At half its life the radius is halfway from 100 to 20, which is 60, and 180 degrees a second
  // have made a quarter turn.
  EXPECT_THAT(centreOf(draw().at(0)), IsAt(0, 60));
}

TEST_F(Particles, AVarianceSpreadsThemToBothSides) {
  addEmitter({{"sourcePositionVariancex", 50}});
  step(60);
  std::vector<double> places;
  for (const Quad& quad : draw()) places.push_back(centreOf(quad).x);
  // The limits are -50 and 50. The tolerance of 5 asks that some of the 60 particles come within
  // 10 of each limit and that none goes beyond it.
  EXPECT_NEAR(std::ranges::min(places), -45, 5);
  EXPECT_NEAR(std::ranges::max(places), 45, 5);
}

}  // namespace
}  // namespace engine
