// The rabbit landing on each of the jungle's enemies as their templates
// build them: every one is defeated (+50, its death, gone 0.3 s later),
// and touching one from the side is fatal.
#include <ostream>
#include <string>

#include "enemies/Monkey.h"
#include "enemies/Stage1Enemies.h"
#include "tests/heroes/HeroFixture.h"

namespace {

struct EnemyCase {
    const char* prefab;
    const char* child;  // the enemy inside the template, or ""
    float middle;       // its middle above the ground
};

void PrintTo(const EnemyCase& c, std::ostream* os) { *os << c.prefab; }

class JungleEnemy : public test::HeroTest, public ::testing::WithParamInterface<EnemyCase> {
protected:
    // The enemy standing on the ground at x, held still so that only the
    // landing matters.
    eng::GameObject* Place(float x) {
        eng::GameObject* root = eng::instantiate(eng::Prefab{GetParam().prefab}, {x, GetParam().middle, 0});
        eng::GameObject* enemy = root;
        if (*GetParam().child) {
            enemy = root->transform().find(GetParam().child)->gameObject();
            enemy->setActive(true);
        }
        if (auto* rb = enemy->getComponent<eng::Rigidbody2D>()) rb->setConstraints(eng::Constraints::FreezeAll);
        if (auto* walker = enemy->getComponent<Stage1Enemies>()) walker->speed = 0;  // the duck's bob, the rat's walk
        enemy->transform().setPosition({x, GetParam().middle, 0});
        return enemy;
    }
};

TEST_P(JungleEnemy, ALandingDefeatsIt) {
    Ground(-10, 10);
    eng::Ref<eng::GameObject> enemy = Place(0);
    Rabbit({0, 2.2f});
    int frame = 0;
    while (frame < 60 && Controller2D::score == 0) {
        Step();
        ++frame;
    }
    ASSERT_TRUE(enemy);
    EXPECT_EQ(Controller2D::score, Controller2D::kKillScore);
    EXPECT_FALSE(Lopkin::state.isDead);
    Steps(2);
    EXPECT_EQ(StateOf(enemy.get()), "EnemyDeath");
    Steps(SecondsToFrames(0.35f));
    EXPECT_FALSE(enemy);
}

TEST_P(JungleEnemy, ASideTouchIsFatal) {
    Ground(-10, 10);
    Place(1.2f);
    Rabbit({0, 0});
    Press(eng::Key::Right);
    for (int frame = 0; frame < 60 && !Lopkin::state.isDead; ++frame) Step();
    EXPECT_TRUE(Lopkin::state.isDead);
    EXPECT_EQ(Controller2D::score, 0);
}

INSTANTIATE_TEST_SUITE_P(Templates, JungleEnemy,
                         ::testing::Values(EnemyCase{"Rat", "", 0.2f}, EnemyCase{"JumpRat", "", 0.2f},
                                           EnemyCase{"WildDuck", "", 0.2f}, EnemyCase{"Football", "", 0.27f},
                                           EnemyCase{"GirlDog", "Dog", 0.24f}, EnemyCase{"Hound", "", 0.28f},
                                           EnemyCase{"Monkey", "", 0.26f}),
                         [](const auto& info) { return std::string(info.param.prefab); });

}  // namespace
