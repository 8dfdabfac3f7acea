package org.gameshell.cpp.util;

import static org.gameshell.cpp.AppActivity.note;

/** An online-games service that only notes what it is told. */
public class NativeUtils {
    private static boolean signedIn = false;

    public static boolean isSignedIn() {
        return signedIn;
    }

    public static void gameServicesSignIn() {
        signedIn = true;
    }

    public static void submitScore(String id, long score) {
        note("submitScore " + id + " " + score);
    }

    public static void unlockAchievement(String id) {
        if (id.isEmpty())
            throw new IllegalArgumentException("no such achievement");
        note("unlockAchievement " + id);
    }

    public static void stepAchievement(String id, int steps) {
        note("stepAchievement " + id + " " + steps);
    }

    public static void showAchievements() {
        note("showAchievements");
    }

    public static void showLeaderboard(String id) {
        note("showLeaderboard " + id);
    }
}
