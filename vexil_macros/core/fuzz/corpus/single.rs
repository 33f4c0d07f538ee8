enum Only { V }
