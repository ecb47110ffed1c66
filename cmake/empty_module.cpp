// Intentionally empty: a module whose sources have not been written yet.
