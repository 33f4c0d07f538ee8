enum L { A = 1_000u32 as isize, B = b'x' as isize, C = '\u{1F600}' as isize, D = 1e3 as isize, E = "s".len() as isize }
