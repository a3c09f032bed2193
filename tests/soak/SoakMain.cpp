// roadside_soak: plays the station for a long stretch of game time with everything bought and
// nobody at the controls, and fails when the forecourt or the pavements lock up.
//
// Per seed it starts from a fresh saved game in which every buy point, the 20 shelves, all staff,
// the dog and the four pump attendants' keys are set, then runs the real scene headless at the
// fixed 1/60 s frame time. It fails when
//   - a car or walker with somewhere to go (more than 1 m of path left, or no path at all to its
//     destination) stands still for more than 60 s of game time; standing on one's destination
//     (a car at its pump or bay, a customer at the counter, staff at a post, the dog at rest) is
//     the waiting the game's rules ask for and does not count;
//   - two cars' bodies overlap;
//   - a count grows without bound: fuel cars over 2 per running pump, traffic or pedestrians over
//     what their spawners can put on their routes in the time a car or walker needs to cross,
//     plus the 60 s a stand-still is allowed;
//   - the money does not rise for 10 minutes.
// It prints one line per seed with the longest stand-still and who stood.
//
//   roadside_soak [--seeds 1,2,3] [--minutes 60] [--assets DIR] [--map-at SECONDS]
// --map-at prints a top view of the station at that game time (north up, 1 m a character):
// '#' solid colliders, letters the cars (their first letter, upper case when stopped), 'o' walkers.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/GameHost.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/KeyStore.h"
#include "game/GameTypes.h"
#include "game/forecourt/BenzinSpawner.h"
#include "game/forecourt/BenzinligeGelenAraba.h"
#include "game/forecourt/BenzinliktenGidenAraba.h"
#include "game/world/VehicleSpawner.h"
#include "game/world/WaypointController.h"
#include "game/world/YayaSpawner.h"
#include "game/world/Yuru.h"
#include "tests/support/FullStation.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSampleEvery = 0.1f;       // seconds of game time between checks
constexpr float kStandLimit = 60;          // seconds a mover may stand with somewhere to go
constexpr float kMoneyLimit = 600;         // seconds the money may stay flat
constexpr float kMovedDistance = 0.25f;    // metres that count as having moved
constexpr float kOverlapSlack = 0.05f;     // metres two bodies may touch by

struct Rect {  // a body's footprint on the ground
    float cx, cz, ax, az, hx, hz;  // centre, unit x axis (the z axis is its normal), half sizes
};

Rect footprint(const rs::BoxCollider& box) {
    const rs::GameObject& o = box.object();
    rs::Vec3 c = box.worldCenter();
    rs::Vec3 s = o.lossyScale();
    rs::Vec3 right = o.right();
    float len = std::hypot(right.x, right.z);
    if (len < 1e-6f) len = 1;
    return {c.x, c.z, right.x / len, right.z / len, std::fabs(box.size.x * s.x) * 0.5f, std::fabs(box.size.z * s.z) * 0.5f};
}

// Separating axes of two ground rectangles; both shrunk by the slack.
bool overlaps(const Rect& a, const Rect& b) {
    const float axes[4][2] = {{a.ax, a.az}, {-a.az, a.ax}, {b.ax, b.az}, {-b.az, b.ax}};
    auto extent = [](const Rect& r, float x, float z) {
        return (r.hx - kOverlapSlack) * std::fabs(r.ax * x + r.az * z) + (r.hz - kOverlapSlack) * std::fabs(-r.az * x + r.ax * z);
    };
    for (const auto& ax : axes) {
        float d = std::fabs((b.cx - a.cx) * ax[0] + (b.cz - a.cz) * ax[1]);
        if (d >= extent(a, ax[0], ax[1]) + extent(b, ax[0], ax[1])) return false;
    }
    return true;
}

float routeLength(rs::Vec3 from, const std::vector<rs::ObjectRef>& points) {
    float total = 0;
    for (const auto& p : points) {
        if (!p) continue;
        rs::Vec3 to = p->position();
        total += std::hypot(to.x - from.x, to.z - from.z);
        from = to;
    }
    return total;
}

// How many copies a free-running spawner can have on its routes at once when none of them is
// held up for more than the allowed stand-still.
template <class Follower>
int spawnerLimit(const game::TimedSpawner& s) {
    float longest = 0;
    for (const auto& t : s.vehiclePrefabs) {
        if (!t) continue;
        const auto* f = t->get<Follower>();
        const auto* a = t->get<rs::NavAgent>();
        if (!f || !a || a->speed <= 0) continue;
        for (const auto& p : s.spawnPoints)
            if (p) longest = std::max(longest, routeLength(p->position(), f->waypoints) / a->speed);
    }
    return static_cast<int>(std::ceil((longest + kStandLimit) / std::max(s.minSpawnInterval, 0.1f))) + 1;
}

struct Track {
    rs::ObjectRef ref;
    rs::Vec3 anchor{};
    float since = 0;  // game time at which it stood at the anchor
};

struct SeedResult {
    bool ok = true;
    std::vector<std::string> faults;
    float longestStand = 0;
    std::string longestWho = "nobody";
    int maxFuel = 0, fuelLimit = 0, maxTraffic = 0, trafficLimit = 0, maxWalkers = 0, walkerLimit = 0;
    int moneyStart = 0, moneyEnd = 0;
    float longestMoneyGap = 0;
    int reloads = 0;
    double gameSeconds = 0;
};

std::string describe(const rs::GameObject& o) {
    std::ostringstream s;
    // Fuel cars live at the scene root: name them by their pump.
    if (auto* leaving = o.get<game::BenzinliktenGidenAraba>(); leaving && leaving->script2 && leaving->script2->object().parent())
        s << leaving->script2->object().parent()->name() << "/";
    s << o.path();
    rs::Vec3 p = o.position();
    s << " at (" << std::lround(p.x) << ", " << std::lround(p.z) << ")";
    return s.str();
}

// What stands in a car's front zone: the tagged things that hold it.
std::string whatIsAhead(const rs::GameObject& car) {
    const rs::BoxCollider* zone = nullptr;
    for (const rs::GameObject* c : car.children())
        if (c->getByTypeName("TriggerStop"))
            if (auto* b = c->get<rs::BoxCollider>()) zone = b;
    if (!zone) return "";
    const Rect z = footprint(*zone);
    std::string out;
    for (const char* tag : {"BotAraba", "Player", "Yaya"})
        for (rs::GameObject* o : car.world().findAllByTag(tag)) {
            if (o == &car) continue;
            for (rs::Collider* c : o->getAll<rs::Collider>()) {
                if (!c->enabled()) continue;
                Rect r;
                if (auto* b = dynamic_cast<rs::BoxCollider*>(c)) r = footprint(*b);
                else {
                    rs::Vec3 p = c->worldCenter();
                    r = {p.x, p.z, 1, 0, 0.4f, 0.4f};
                }
                if (overlaps(z, r)) {
                    out += out.empty() ? "" : ", ";
                    out += describe(*o) + " (" + tag + ")";
                    break;
                }
            }
        }
    return out;
}


void fault(SeedResult& r, double t, const std::string& what) {
    if (r.faults.size() < 20) {
        std::ostringstream s;
        s << "  " << static_cast<int>(t) << " s: " << what;
        r.faults.push_back(s.str());
    }
    r.ok = false;
}

void printMap(rs::World& world, double now) {
    constexpr int x0 = -70, x1 = 70, z0 = -26, z1 = 40;
    std::vector<std::string> rows(z1 - z0 + 1, std::string(x1 - x0 + 1, ' '));
    auto mark = [&](float x, float z, char c) {
        int ix = static_cast<int>(std::lround(x)) - x0, iz = z1 - static_cast<int>(std::lround(z));
        if (ix >= 0 && ix <= x1 - x0 && iz >= 0 && iz <= z1 - z0) rows[iz][ix] = c;
    };
    auto fill = [&](const Rect& r, char c) {
        for (float u = -r.hx; u <= r.hx; u += 0.5f)
            for (float v = -r.hz; v <= r.hz; v += 0.5f) mark(r.cx + u * r.ax - v * r.az, r.cz + u * r.az + v * r.ax, c);
    };
    for (rs::BoxCollider* b : world.findAll<rs::BoxCollider>())
        if (Rect r = footprint(*b); !b->isTrigger && b->enabled() && !b->object().get<rs::NavAgent>() && r.hx < 20 && r.hz < 20) fill(r, '#');
    for (rs::NavAgent* a : world.findAll<rs::NavAgent>()) {
        rs::GameObject& o = a->object();
        if (auto* b = o.get<rs::BoxCollider>(); b && o.tag() == "BotAraba") {
            char c = o.name().empty() ? 'c' : o.name()[0];
            fill(footprint(*b), a->isStopped() ? static_cast<char>(std::toupper(c)) : static_cast<char>(std::tolower(c)));
        } else {
            mark(o.position().x, o.position().z, 'o');
        }
    }
    std::printf("map at %.0f s, x %d..%d, z %d (top) .. %d\n", now, x0, x1, z1, z0);
    for (std::size_t i = 0; i < rows.size(); ++i) std::printf("%4d |%s|\n", z1 - static_cast<int>(i), rows[i].c_str());
}

SeedResult soak(const std::string& assets, std::uint64_t seed, float minutes, double mapAt) {
    SeedResult r;
    rs::Engine engine;
    engine.headless = true;
    engine.random.reseed(seed);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("roadside-soak-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    engine.store = rs::KeyStore::open(dir);
    support::buyEverything(*engine.store, 0);
    engine.store->flush();

    rs::GameHost host(engine, assets, "scenes/station.json");
    host.start();

    std::map<rs::GameObject*, Track> tracks;
    std::map<rs::GameObject*, bool> reported;  // stand-still already told, per object
    int lastMoney = engine.store->getInt("MoneyPara");
    r.moneyStart = lastMoney;
    double lastRise = 0;
    bool moneyTold = false;
    double nextSample = 0;
    int lastReloads = 0;
    std::vector<std::pair<rs::ObjectRef, rs::ObjectRef>> toldOverlaps;

    const double end = minutes * 60.0;
    while (engine.time.time < end) {
        host.frame(kFrame);
        const double now = engine.time.time;
        if (mapAt >= 0 && now >= mapAt) {
            printMap(host.world(), now);
            mapAt = -1;
        }
        if (now < nextSample) continue;
        nextSample = now + kSampleEvery;
        rs::World& world = host.world();
        if (host.reloadCount() != lastReloads) {  // a new world: nothing carries over but the store
            lastReloads = host.reloadCount();
            tracks.clear();
            reported.clear();
            toldOverlaps.clear();
        }

        // Stand-stills.
        std::map<rs::GameObject*, Track> seen;
        for (rs::NavAgent* a : world.findAll<rs::NavAgent>()) {
            rs::GameObject& o = a->object();
            if (!a->enabled() || !a->hasDestination()) continue;
            const float left = a->remainingDistance();
            auto it = tracks.find(&o);
            Track t = (it != tracks.end() && it->second.ref == o.ref()) ? it->second : Track{o.ref(), o.position(), static_cast<float>(now)};
            rs::Vec3 p = o.position();
            const bool moved = std::hypot(p.x - t.anchor.x, p.z - t.anchor.z) > kMovedDistance;
            const bool onTheWay = !a->pathPending() && left > 1.0f;
            if (moved || !onTheWay) {
                t.anchor = p;
                t.since = static_cast<float>(now);
            } else {
                const float stood = static_cast<float>(now) - t.since;
                if (stood > r.longestStand) {
                    r.longestStand = stood;
                    r.longestWho = describe(o);
                }
                if (stood > kStandLimit && !reported[&o]) {
                    reported[&o] = true;
                    std::ostringstream s;
                    s << describe(o) << " stands with " << (std::isinf(left) ? std::string("no path") : std::to_string(static_cast<int>(left)) + " m")
                      << " to go" << (a->isStopped() ? ", stopped" : "");
                    if (std::string ahead = whatIsAhead(o); !ahead.empty()) s << " by " << ahead;
                    fault(r, now, s.str());
                }
            }
            seen[&o] = t;
        }
        tracks.swap(seen);

        // Overlapping cars.
        std::vector<std::pair<rs::BoxCollider*, Rect>> bodies;
        for (rs::GameObject* car : world.findAllByTag("BotAraba"))
            if (auto* box = car->get<rs::BoxCollider>(); box && !box->isTrigger && box->enabled() && car->get<rs::NavAgent>())
                bodies.emplace_back(box, footprint(*box));
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                if (!overlaps(bodies[i].second, bodies[j].second)) continue;
                auto pair = std::make_pair(bodies[i].first->object().ref(), bodies[j].first->object().ref());
                if (std::find(toldOverlaps.begin(), toldOverlaps.end(), pair) != toldOverlaps.end()) continue;
                toldOverlaps.push_back(pair);
                fault(r, now, describe(bodies[i].first->object()) + " overlaps " + describe(bodies[j].first->object()));
            }

        // Counts.
        int pumps = 0, trafficLimit = 0, walkerLimit = 0;
        for (auto* s : world.findAll<game::BenzinSpawner>()) pumps += s->enabled() ? 1 : 0;
        for (auto* s : world.findAll<game::VehicleSpawner>()) trafficLimit += spawnerLimit<game::WaypointController>(*s);
        for (auto* s : world.findAll<game::YayaSpawner>()) walkerLimit += spawnerLimit<game::Yuru>(*s);
        const int fuel = static_cast<int>(world.findAll<game::BenzinligeGelenAraba>().size());
        const int traffic = static_cast<int>(world.findAll<game::WaypointController>().size());
        const int walkers = static_cast<int>(world.findAll<game::Yuru>().size());
        r.fuelLimit = 2 * pumps;
        r.trafficLimit = trafficLimit;
        r.walkerLimit = walkerLimit;
        auto count = [&](const char* what, int n, int limit, int& maxSeen) {
            if (n > maxSeen) {
                if (n > limit && maxSeen <= limit) fault(r, now, std::string(what) + ": " + std::to_string(n) + " alive, over " + std::to_string(limit));
                maxSeen = n;
            }
        };
        count("fuel cars", fuel, r.fuelLimit, r.maxFuel);
        count("traffic cars", traffic, r.trafficLimit, r.maxTraffic);
        count("pedestrians", walkers, r.walkerLimit, r.maxWalkers);

        // Money.
        const int money = engine.store->getInt("MoneyPara");
        if (money > lastMoney) lastRise = now;
        lastMoney = money;
        r.longestMoneyGap = std::max(r.longestMoneyGap, static_cast<float>(now - lastRise));
        if (now - lastRise > kMoneyLimit && !moneyTold) {
            moneyTold = true;
            fault(r, now, "the money has not risen for 10 minutes (" + std::to_string(money) + ")");
        }
    }
    // A run in which nothing came measured nothing.
    if (r.maxFuel == 0 || r.maxTraffic == 0 || r.maxWalkers == 0) fault(r, engine.time.time, "no fuel car, traffic car or pedestrian ever came");
    r.moneyEnd = engine.store->getInt("MoneyPara");
    r.reloads = host.reloadCount();
    r.gameSeconds = engine.time.time;
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the station with everything bought and no player, and fails when it locks up"};
    std::vector<std::uint64_t> seeds{1, 3, 7, 11, 19};
    float minutes = 60;
    std::string assets = std::string(ROADSIDE_SOURCE_DIR) + "/assets";
    cli.add_option("--seeds", seeds, "seeds of the random generator")->delimiter(',');
    cli.add_option("--minutes", minutes, "minutes of game time per seed");
    cli.add_option("--assets", assets, "assets directory");
    double mapAt = -1;
    cli.add_option("--map-at", mapAt, "print a top view of the station at this game time");
    CLI11_PARSE(cli, argc, argv);

    rs::log::setConsoleLevel(rs::LogLevel::Error);
    game::registerGameTypes();

    std::printf("%-6s %-8s %-10s %-60s %-9s %-9s %-9s %-16s %s\n", "seed", "minutes", "stood (s)", "who stood longest", "fuel",
                "traffic", "walkers", "money", "result");
    int failed = 0;
    for (std::uint64_t seed : seeds) {
        SeedResult r = soak(assets, seed, minutes, mapAt);
        char money[40];
        std::snprintf(money, sizeof money, "%d->%d", r.moneyStart, r.moneyEnd);
        std::printf("%-6llu %-8.0f %-10.1f %-60s %-9s %-9s %-9s %-16s %s\n", static_cast<unsigned long long>(seed), r.gameSeconds / 60,
                    r.longestStand, r.longestWho.c_str(), (std::to_string(r.maxFuel) + "/" + std::to_string(r.fuelLimit)).c_str(),
                    (std::to_string(r.maxTraffic) + "/" + std::to_string(r.trafficLimit)).c_str(),
                    (std::to_string(r.maxWalkers) + "/" + std::to_string(r.walkerLimit)).c_str(), money, r.ok ? "ok" : "FAILED");
        std::printf("       longest flat money %.0f s, scene reloads %d\n", r.longestMoneyGap, r.reloads);
        for (const auto& f : r.faults) std::printf("%s\n", f.c_str());
        std::fflush(stdout);
        failed += r.ok ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
