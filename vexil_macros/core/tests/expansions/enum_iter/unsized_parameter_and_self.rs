// Each parameter is marked on its own, so an unsized one needs no
// `Sized`; `Self` in a field's type names the enum, since the lookup
// lives in the iterator's impl.

use core::marker::PhantomData;

impl<T: ?Sized, U> Default for Q<T, U> {
    fn default() -> Self {
        Q::A(PhantomData)
    }
}

// input:
enum Q<T: ?Sized, U> {
    A(PhantomData<T>),
    B(Box<Self>, Option<U>),
}

// expands to:
#[doc = "An iterator over the variants of [Q]"]
#[allow(missing_copy_implementations,)]
struct QIter<T: ?Sized, U> {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<(
        ::core::marker::PhantomData<T>,
        ::core::marker::PhantomData<U>,
    )>,
}
#[automatically_derived]
impl<T: ?Sized, U> ::core::fmt::Debug for QIter<T, U> {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "QIter");
        ::core::fmt::DebugStruct::field(
            &mut __vexil_s,
            "len",
            &::core::iter::ExactSizeIterator::len(self)
        );
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl<T: ?Sized, U> QIter<T, U> {
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<Q<T, U> > {
        match __vexil_idx {
            0usize => ::core::option::Option::Some(Q::A(
                <PhantomData<T> as ::core::default::Default>::default()
            )),
            1usize => ::core::option::Option::Some(Q::B(
                <Box<Q<T, U> > as ::core::default::Default>::default(),
                <Option<U> as ::core::default::Default>::default()
            )),
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl<T: ?Sized, U> ::vexil::IntoEnumIterator for Q<T, U> {
    type Iterator = QIter<T, U>;
    fn iter() -> QIter<T, U> {
        QIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T: ?Sized, U> ::core::iter::Iterator for QIter<T, U> {
    type Item = Q<T, U>;
    fn next(&mut self) -> ::core::option::Option<Q<T, U> > {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 2usize {
            0
        } else {
            2usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<Q<T, U> > {
        let __vexil_idx = ::core::primitive::usize::saturating_add(
            ::core::primitive::usize::saturating_add(self.idx, __vexil_n),
            1
        );
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 2usize {
            self.idx = 2usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl<T: ?Sized, U> ::core::iter::ExactSizeIterator for QIter<T, U> {
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl<T: ?Sized, U> ::core::iter::DoubleEndedIterator for QIter<T, U> {
    fn next_back(&mut self) -> ::core::option::Option<Q<T, U> > {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 2usize {
            self.back_idx = 2usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 2usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl<T: ?Sized, U> ::core::iter::FusedIterator for QIter<T, U> {}
#[automatically_derived]
impl<T: ?Sized, U> ::core::clone::Clone for QIter<T, U> {
    fn clone(&self) -> QIter<T, U> {
        QIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
