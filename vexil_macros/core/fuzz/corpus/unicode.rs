enum Ω { Ünï, 東京, ǅemal(String), ＡＢ }
