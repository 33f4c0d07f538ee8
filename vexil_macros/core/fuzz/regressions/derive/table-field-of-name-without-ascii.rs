enum E { 日本 }
