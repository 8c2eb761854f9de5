// The developer console's achievements: claiming a goal and the "achievements" state section.
#pragma once

/// Registers "do achievement.claim ID" and the "achievements" state section.
void RegisterAchievementConsole();
