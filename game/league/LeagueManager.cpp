#include "game/league/LeagueManager.hpp"
